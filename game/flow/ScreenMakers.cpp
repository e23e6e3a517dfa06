/*
 * Holds the one ScreenMakers that callers share, made on first use.
 */
#include "flow/ScreenMakers.h"

ScreenMakers& screenMakers() {
    static ScreenMakers makers;
    return makers;
}
