#pragma once
// A page served once per connection by a server on loopback in this
// process: what a browser test loads instead of any outside address.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <string>
#include <utility>

class LoopbackPage {
public:
    explicit LoopbackPage(QByteArray html) : html_(std::move(html))
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this]() {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s]() {
                    s->readAll();
                    s->write("HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                             QByteArray::number(html_.size()) + "\r\nConnection: close\r\n\r\n" + html_);
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/"; }

private:
    QByteArray html_;
    QTcpServer server_;
};
