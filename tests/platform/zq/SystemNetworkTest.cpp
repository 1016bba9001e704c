/*
 * Runs the real network client against small servers on the loopback address, each on its own
 * thread and good for one connection. A script decides what the server says, from a proper echo to
 * raw bytes that break the protocol. The tests poll the client's sockets and transfers as a game
 * loop would, under a time limit, and compare the events or the downloaded body. For TLS, a
 * certificate made on the spot serves both as the server's identity and as the client's trusted
 * root.
 */
#include "platform/zq/SystemNetwork.h"

#include "platform/zq/WireMessage.h"
#include "tests/support/RealTime.h"
#include "tests/support/TempDir.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <gmock/gmock.h>
#include <openssl/pem.h>

#include <thread>

namespace qm::zq {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using Kind = Socket::Event::Kind;

/// Takes one connection on a thread of its own, and plays a script on it until that ends or fails.
class FarServer {
public:
    // The thread uses the acceptor at once, so thread_ must stay the last member: members are
    // initialised in the order of their declaration.
    explicit FarServer(std::function<void(tcp::socket&)> script)
        : thread_([this, script = std::move(script)] {
              try {
                  tcp::socket socket = acceptor_.accept();
                  script(socket);
              } catch (const boost::system::system_error&) {
                  // The client has hung up, which is what most of these tests are about.
              }
          }) {}
    // Shutting down the acceptor wakes an accept that no client has answered. A script already
    // running is waited for, so the client has to hang up first; declaring it after the server
    // sees to that.
    ~FarServer() {
        ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
        thread_.join();
    }

    int port() const { return acceptor_.local_endpoint().port(); }

private:
    asio::io_context loop_;
    // Port 0 lets the system pick a free one, which port() then reads back.
    tcp::acceptor acceptor_{loop_, {asio::ip::address_v4::loopback(), 0}};
    std::thread thread_;
};

/// A self-signed certificate for "localhost".
class Certificate {
public:
    Certificate() {
        const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1,
                                   -1, 0);
        // Issuer and subject are the same and the key signs its own certificate, so the file
        // written below can act as the root of trust.
        X509_set_issuer_name(certificate.get(), name);
        // Valid from a minute ago, so that a start in the current second cannot count as not yet
        // valid.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        // Signing comes last because the signature covers all the fields set above.
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        SSL_CTX_use_certificate(context.native_handle(), certificate.get());
        SSL_CTX_use_PrivateKey(context.native_handle(), key.get());

        // Freeing the BIO flushes and closes the file, which must happen before a client loads it.
        BIO* out = BIO_new_file(file().c_str(), "w");
        PEM_write_bio_X509(out, certificate.get());
        BIO_free(out);
    }

    std::filesystem::path file() const { return folder_ / "trusted.pem"; }

    asio::ssl::context context{asio::ssl::context::tls_server};

private:
    TempDir folder_;
};

void echo(auto& stream) {
    beast::websocket::stream<decltype(stream)> socket(stream);
    socket.accept();
    // Leaves by the exception that read throws when the peer goes, which the server swallows. The
    // buffer is cleared because read appends to it.
    for (beast::flat_buffer buffer; socket.read(buffer); buffer.clear())
        socket.write(buffer.data());
}

void answerHttp(auto& stream, std::string_view response) {
    beast::flat_buffer buffer;
    beast::http::request<beast::http::empty_body> request;
    // The request is read to its end first; the answer then goes out as raw bytes, so that it may
    // be malformed or too short.
    beast::http::read(stream, buffer, request);
    asio::write(stream, asio::buffer(response));
}

Socket::Event nextEvent(Socket& socket) {
    std::optional<Socket::Event> event;
    eventually([&] { return (event = socket.poll()).has_value(); });
    // Throws when no event came in time, so the test fails here instead of reading an empty event.
    return event.value();
}

/// The body, or nothing when the download fails.
std::optional<std::string> fetchWhole(SystemNetwork network, const std::string& url) {
    const auto transfer = network.fetch(url);
    std::string body;
    Transfer::Step step;
    EXPECT_TRUE(eventually([&] {
        // The last step can carry bytes together with its final state, so they are added before
        // the state is looked at.
        step = transfer->poll();
        body += step.bytes;
        return step.state != Transfer::Step::State::Running;
    }));
    return step.state == Transfer::Step::State::Done ? std::optional(body) : std::nullopt;
}

TEST(SystemNetwork, FramesKeepTheirOrderAndPingsAreAnswered) {
    const FarServer server([](tcp::socket& socket) { echo(socket); });
    const auto socket = SystemNetwork().connect({false, "127.0.0.1", server.port(), "/"});
    const std::string large(3 << 20, 'x');
    // Sent before the opening has been seen: the socket has to keep both frames, in order, until
    // it is open.
    socket->send(large);
    socket->send("英雄");
    EXPECT_EQ(nextEvent(*socket).kind, Kind::Opened);
    // Compared by hand, so that a failure does not print 3 MiB.
    EXPECT_TRUE(nextEvent(*socket).text == large);
    EXPECT_EQ(nextEvent(*socket).text, "英雄");
    socket->ping();
    EXPECT_EQ(nextEvent(*socket).kind, Kind::Pong);
}

TEST(SystemNetwork, APeerThatDropsOrSendsRubbishOrTooMuchClosesTheSocket) {
    // The length is given because the literal holds zero bytes, at the first of which a plain C
    // string would end.
    const std::string overlongFrame("\x81\x7f\0\0\0\0\x01\0\0\x01", 10);
    for (const std::string& bytes : {std::string(), std::string(64, '\xff'), overlongFrame}) {
        const FarServer server([&](tcp::socket& socket) {
            // Once the handshake is done, the bytes go straight to the TCP socket, past the
            // framing of the WebSocket stream.
            beast::websocket::stream<tcp::socket&>(socket).accept();
            asio::write(socket, asio::buffer(bytes));
            // It stays on the line until the client speaks or hangs up, so that the closing is the client's own.
            if (char byte; !bytes.empty())
                socket.read_some(asio::buffer(&byte, 1));
        });
        const auto socket = SystemNetwork().connect({false, "127.0.0.1", server.port(), "/"});
        EXPECT_EQ(nextEvent(*socket).kind, Kind::Opened);
        EXPECT_EQ(nextEvent(*socket).kind, Kind::Closed);
        // Closed is the last event: sending afterwards is no error and brings no further news.
        socket->send("into the void");
        EXPECT_FALSE(socket->poll());
    }
}

TEST(SystemNetwork, TlsNeedsATrustedCertificateWithTheRightName) {
    // Writing to a connection that the other side has closed can raise SIGPIPE, which by default
    // ends the process; ignored, the write just returns an error.
    std::signal(SIGPIPE, SIG_IGN);
    Certificate certificate;
    // The certificate names "localhost". The second case trusts it but calls the server by its
    // number, and the third has the right name but is not given the certificate to trust.
    const std::tuple<std::filesystem::path, std::string, bool> cases[] = {
        {certificate.file(), "localhost", true}, {certificate.file(), "127.0.0.1", false}, {"", "localhost", false}};
    const auto secured = [&](auto script) {
        // A failed handshake throws, so the script runs on an established TLS stream or not at
        // all.
        return [&, script](tcp::socket& socket) {
            beast::ssl_stream<tcp::socket&> stream(socket, certificate.context);
            stream.handshake(asio::ssl::stream_base::server);
            script(stream);
        };
    };
    for (const auto& [trusted, host, accepted] : cases) {
        SCOPED_TRACE(host + " " + trusted.string());
        const FarServer sockets(secured([](auto& stream) { echo(stream); }));
        const auto socket = SystemNetwork(trusted).connect({true, host, sockets.port(), "/"});
        EXPECT_EQ(nextEvent(*socket).kind, accepted ? Kind::Opened : Kind::Closed);

        // A second server, since the first takes a single connection; it holds downloads to the
        // same rule as sockets.
        const FarServer files(
            secured([](auto& stream) { answerHttp(stream, "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx"); }));
        const std::string url = "https://" + host + ':' + std::to_string(files.port());
        EXPECT_EQ(fetchWhole(SystemNetwork(trusted), url).has_value(), accepted);
    }
}

TEST(SystemNetwork, ADownloadIsWholeOrFails) {
    // Success takes a good status and the full length. 3 bytes of 9 fail, as do an error page that
    // arrives complete, a redirect to a local file, and an answer that is not HTTP.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc", "abc"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc", {}},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\nabc", {}},
        {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", {}},
        {"rubbish", {}},
    };
    for (const auto& [response, body] : cases) {
        const FarServer server([response = response](tcp::socket& socket) { answerHttp(socket, response); });
        EXPECT_EQ(fetchWhole(SystemNetwork(), "http://127.0.0.1:" + std::to_string(server.port())), body) << response;
    }
}

} // namespace
} // namespace qm::zq
