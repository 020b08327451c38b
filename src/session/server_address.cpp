#include "session/server_address.h"

#include "data/database.h"

#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

QString ServerAddress::toUri() const
{
    QUrl url;
    url.setScheme(u"postgresql"_s);
    url.setUserName(user);
    url.setPath(u'/' + database);
    // A socket folder cannot be a URI host. So "/run/pg" becomes "localhost" with "?host=/run/pg",
    // and fromUri reads the folder back from that query item.
    if (host.startsWith(u'/')) {
        url.setHost(u"localhost"_s);
        QUrlQuery query;
        query.addQueryItem(u"host"_s, host);
        url.setQuery(query);
    } else {
        url.setHost(host);
    }
    url.setPort(port);
    return url.toString();
}

std::optional<ServerAddress> ServerAddress::fromUri(const QString &uri)
{
    if (!Database::isServerConnection(uri))
        return std::nullopt;
    const QUrl url(uri);
    if (!url.isValid())
        return std::nullopt;
    ServerAddress address;
    const QString socketFolder = QUrlQuery(url).queryItemValue(u"host"_s, QUrl::FullyDecoded);
    address.host = socketFolder.isEmpty() ? url.host() : socketFolder;
    // A URI without a port gets the standard 5432.
    address.port = url.port(5432);
    // mid(1) drops the leading "/", so "/shop" gives "shop".
    address.database = url.path().mid(1);
    address.user = url.userName();
    return address;
}
