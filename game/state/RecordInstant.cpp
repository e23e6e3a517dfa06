#include "state/RecordInstant.h"

#include <ctime>

RecordInstant RecordInstant::fromFields(const Fields& fields) {
    // The C library decides whether daylight saving was in force then, so the
    // timer keeps its pace across the two changes of the year.
    tm local{};
    local.tm_sec = fields[0];
    local.tm_min = fields[1];
    local.tm_hour = fields[2];
    local.tm_mday = fields[3];
    local.tm_mon = fields[4];
    local.tm_year = fields[5];
    local.tm_isdst = -1;
    RecordInstant instant;
    instant.seconds_ = static_cast<int64_t>(mktime(&local));
    instant.fields_ = fields;
    return instant;
}

RecordInstant RecordInstant::fromSecondsAndFields(int64_t epochSeconds, const Fields& fields) {
    RecordInstant instant;
    instant.seconds_ = epochSeconds;
    instant.fields_ = fields;
    return instant;
}

RecordInstant RecordInstant::at(int64_t epochSeconds) {
    RecordInstant instant;
    instant.seconds_ = epochSeconds;
    return instant;
}

const RecordInstant::Fields& RecordInstant::fields() const {
    if (!fields_) {
        const time_t t = static_cast<time_t>(seconds_);
        tm local{};
        localtime_r(&t, &local);
        fields_ = Fields{local.tm_sec, local.tm_min, local.tm_hour, local.tm_mday, local.tm_mon, local.tm_year};
    }
    return *fields_;
}
