#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

// Qt's HTTP stack opens its connections as any QTcpSocket is opened, and
// gives nobody the socket: the option must already be on when it is made.
TEST(LowDelaySockets, AConnectionQtOpensSendsSmallPiecesWithoutWaitingForAcknowledgement)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(socket.waitForConnected(5000));
    EXPECT_EQ(socket.socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
}
