# The touch particle: a small warm fire trail that follows the finger. The
# screens find it under Particles/ (a search path they add); a copy sits at
# the asset root too, so a level opened straight from the command line finds
# it as well. The picture is rendered once and copied to the root.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(PARTICLE_DIR ${SUGARTRAIL_ASSET_DIR}/Particles)
add_custom_command(OUTPUT ${PARTICLE_DIR}/fire.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PARTICLE_DIR}
  COMMAND ${RSVG_CONVERT} --format=png --output=${PARTICLE_DIR}/fire.png
          ${CMAKE_CURRENT_SOURCE_DIR}/particles/fire.svg
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/particles/fire.svg VERBATIM)
add_custom_command(OUTPUT ${SUGARTRAIL_ASSET_DIR}/fire.png
  COMMAND ${CMAKE_COMMAND} -E copy ${PARTICLE_DIR}/fire.png ${SUGARTRAIL_ASSET_DIR}/fire.png
  DEPENDS ${PARTICLE_DIR}/fire.png VERBATIM)
set(PARTICLE_OUTPUTS ${PARTICLE_DIR}/fire.png ${SUGARTRAIL_ASSET_DIR}/fire.png)
foreach(dir ${PARTICLE_DIR} ${SUGARTRAIL_ASSET_DIR})
  add_custom_command(OUTPUT ${dir}/FireParticle.plist
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E copy
            ${CMAKE_CURRENT_SOURCE_DIR}/particles/FireParticle.plist ${dir}/FireParticle.plist
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/particles/FireParticle.plist VERBATIM)
  list(APPEND PARTICLE_OUTPUTS ${dir}/FireParticle.plist)
endforeach()
add_custom_target(particle_assets ALL DEPENDS ${PARTICLE_OUTPUTS})
