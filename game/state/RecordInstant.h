#pragma once
// An instant of the player record (the life timer, the last ad life): seconds
// since the epoch, and the local broken-down time the record file keeps, in
// the C library's order (seconds, minutes, hours, day of month, month 0-11,
// years since 1900). The record keeps the seconds too, in a line of its own,
// so that the instant reads the same in every time zone; a record of an older
// game has only the fields, read as local time.
//
// Converting between the two makes the C library look up the time zone, so
// neither happens per frame: fields read from the file are turned into
// seconds once, when read, and an instant set from the clock is broken down
// only when the file or a dump needs its fields.
#include <array>
#include <cstdint>
#include <optional>

class RecordInstant {
public:
    using Fields = std::array<int, 6>;

    RecordInstant() = default;
    // The instant the six fields name, as the C library reads local time
    // (daylight saving decided by the date); the fields are kept as read.
    static RecordInstant fromFields(const Fields& fields);
    // The instant `epochSeconds` as a record that keeps both wrote it: the
    // seconds count, the fields are kept as read so that the file is written
    // back as it was.
    static RecordInstant fromSecondsAndFields(int64_t epochSeconds, const Fields& fields);
    // The instant `epochSeconds`, broken down when first asked for.
    static RecordInstant at(int64_t epochSeconds);

    int64_t seconds() const { return seconds_; }
    const Fields& fields() const;

private:
    int64_t seconds_ = 0;
    mutable std::optional<Fields> fields_;
};
