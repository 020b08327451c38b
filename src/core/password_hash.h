#pragma once

#include <QString>

// Salted argon2id password hashes (libsodium's crypto_pwhash_str format).
namespace PasswordHash {

// An empty text when hashing failed (out of memory).
QString hash(const QString &password);
// True when the text is a stored hash rather than a clear-text password of an older database.
bool isHash(const QString &stored);
// Checks a typed password against a stored hash; false for anything that is not a hash.
bool verify(const QString &stored, const QString &password);

} // namespace PasswordHash
