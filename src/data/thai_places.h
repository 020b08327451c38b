#pragma once

#include <QString>

class Database;

// Thailand's provinces and districts with their official codes and postal codes, built into
// the program, for the Province and District tables of a shop.
namespace ThaiPlaces {

// Writes every province and district into the shop's empty Province and District tables, in
// the caller's transaction. False with *error when a row cannot be written.
bool seed(Database &db, QString *error);

} // namespace ThaiPlaces
