/*
 * Hashes and checks passwords in libsodium's argon2id string format. Both hash and verify first
 * make sure the library started, and they give an empty text or false when it did not.
 */
#include "core/password_hash.h"

#include <sodium.h>

namespace {

bool sodiumReady()
{
    // The static local runs sodium_init once, on first use, and keeps its result. A result of 0 or
    // more counts as ready, so a library that was already started elsewhere also passes.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

namespace PasswordHash {

QString hash(const QString &password)
{
    if (!sodiumReady())
        return {};
    const QByteArray secret = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // interactive limits keep a login well under a second on a till
    if (crypto_pwhash_str(out, secret.constData(), quint64(secret.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    // The hash string is plain ASCII ended by a NUL, so reading it as Latin-1 keeps it unchanged.
    return QString::fromLatin1(out);
}

bool isHash(const QString &stored)
{
    return stored.startsWith(QLatin1StringView(crypto_pwhash_STRPREFIX));
}

bool verify(const QString &stored, const QString &password)
{
    // Clear text from an older database is refused here before libsodium tries to parse it.
    if (!sodiumReady() || !isHash(stored))
        return false;
    const QByteArray hashText = stored.toLatin1();
    const QByteArray secret = password.toUtf8();
    return crypto_pwhash_str_verify(hashText.constData(), secret.constData(), quint64(secret.size())) == 0;
}

} // namespace PasswordHash
