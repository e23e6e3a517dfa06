#pragma once
// Which of Next, Retry and Menu the result screen shows, and where, for the
// outcome, the rating and the lives left: plain rules, checked without a screen.
enum class ResultSlot {
    Hidden,
    Centre,       // on the window's centre line
    FarLeft,      // a button height left of the centre button (three in a row)
    FarRight,
    NearLeft,     // inner edge a quarter of a button height left of the centre line (two in a row)
    NearRight,
};

struct ResultRow {
    ResultSlot next, retry, menu;
};

// Without a life only Menu, centred. Won with 1 or 2 stars: Menu, Retry, Next;
// with 3: Menu and Next; lost: Menu and Retry. After the last level of the
// mode there is no Next: Menu alone for 3 stars, Menu and Retry otherwise.
ResultRow resultRow(int lives, bool lost, int stars, bool lastLevel);

// The puzzle of the day, won or lost: Menu alone, centred. A day has one
// puzzle, and the calendar button on the main menu is the way back into it.
ResultRow dailyResultRow();

// The x offset from the window's centre of a button w wide in the slot, with
// b the button height.
float resultSlotOffset(ResultSlot slot, float b, float w);
