#pragma once

#include <QString>

#include <optional>

// A PostgreSQL shop: where the server is and which database and user to log in as.
// The password is never part of it.
struct ServerAddress
{
    QString host = QStringLiteral("localhost");
    int port = 5432;
    QString database;
    QString user;

    // "postgresql://user@host:port/database"; a host starting with "/" is a socket folder.
    QString toUri() const;
    // nullopt for anything that is not a postgresql:// address.
    static std::optional<ServerAddress> fromUri(const QString &uri);
};
