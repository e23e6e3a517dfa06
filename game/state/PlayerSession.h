#pragma once
// What every launch of the game does with the player's files before the first
// screen: takes the data folder for this copy of the game, reads the record
// afresh from it (a host may launch the game again in the same process, on
// another folder) and gives a won level whose progress a killed game never
// wrote its stars.
void startPlayerSession();
