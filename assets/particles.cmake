# The touch particle: a small warm fire trail that follows the finger. The
# screens find it under Particles/ (a search path they add); a copy sits at
# the asset root too, so a level opened straight from the command line finds
# it as well.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(PARTICLE_OUTPUTS)
foreach(dir ${SUGARTRAIL_ASSET_DIR}/Particles ${SUGARTRAIL_ASSET_DIR})
  add_custom_command(OUTPUT ${dir}/FireParticle.plist
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${CMAKE_CURRENT_SOURCE_DIR}/particles/FireParticle.plist ${dir}/FireParticle.plist
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/particles/FireParticle.plist VERBATIM)
  add_custom_command(OUTPUT ${dir}/fire.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${RSVG_CONVERT} --format=png --output=${dir}/fire.png
            ${CMAKE_CURRENT_SOURCE_DIR}/particles/fire.svg
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/particles/fire.svg VERBATIM)
  list(APPEND PARTICLE_OUTPUTS ${dir}/FireParticle.plist ${dir}/fire.png)
endforeach()
add_custom_target(particle_assets ALL DEPENDS ${PARTICLE_OUTPUTS})
