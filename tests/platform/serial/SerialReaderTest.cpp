// The bar-code reader's port and packet splitter over a socat pseudo-terminal
// pair: the port reads one end, the test writes the other as a reader would.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "serial/ComDataPacket.h"
#include "serial/ComPort.h"

namespace kavri::serial {
namespace {

// The limit for every wait on socat, the port or stty.
constexpr int kWaitMs = 5000;

class SerialReader : public testing::Test {
protected:
    // socat links two pseudo-terminals under fixed names: port_ is opened by ComPort and reader_
    // is written by the test. raw and echo=0 pass bytes unchanged without echoing them back.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        port_ = dir_.filePath(QStringLiteral("leitor"));
        reader_ = dir_.filePath(QStringLiteral("codbar"));
        socat_.setProgram(QStringLiteral(KAVRI_SOCAT));
        socat_.setArguments({QStringLiteral("-d"), QStringLiteral("-d"),
                             QStringLiteral("pty,raw,echo=0,link=%1").arg(port_),
                             QStringLiteral("pty,raw,echo=0,link=%1").arg(reader_)});
        socat_.start();
        ASSERT_TRUE(socat_.waitForStarted());
        // socat creates the links after it starts, so the port must not be opened until both
        // exist.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(port_) && QFileInfo::exists(reader_); }, kWaitMs));

        com_.Settings.port = port_;
        com_.Settings.flowControl = FlowControl::None;
        // com_ is declared before packets_, so the splitter is destroyed before the port it
        // listens to.
        packets_ = std::make_unique<ComDataPacket>(&com_);
        packets_->StopString = "\r\n";
        connect();
    }
    void TearDown() override {
        // The port closes before socat ends, so it is not left reading a vanished terminal.
        com_.Close();
        socat_.terminate();
        socat_.waitForFinished();
    }

    void connect() {
        QObject::connect(packets_.get(), &ComDataPacket::Packet, [this](const QString& p) { received_ << p; });
    }

    void OpenReader() {
        writer_.setFileName(reader_);
        // An unbuffered write sends each chunk at once, so Send's byte count matches what the port
        // can read.
        ASSERT_TRUE(writer_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) << writer_.errorString().toStdString();
    }

    // One write of the reader, waited for until the port has read it whole.
    void Send(const QByteArray& bytes) {
        // The spy exists before the write, so no DataReceived emitted in between is missed.
        QSignalSpy reads(&com_, &ComPort::DataReceived);
        ASSERT_EQ(writer_.write(bytes), bytes.size());
        qsizetype got = 0;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            // One write may arrive in several reads. Each signal is drained and its bytes summed
            // until the whole write is counted.
            for (; reads.size() > 0; reads.removeFirst()) got += reads.first().first().toByteArray().size();
            return got >= bytes.size();
        }, kWaitMs)) << "the port read " << got << " of " << bytes.size() << " bytes";
    }

    QTemporaryDir dir_;
    QString port_;
    QString reader_;
    QProcess socat_;
    QFile writer_;
    ComPort com_;
    std::unique_ptr<ComDataPacket> packets_;
    QStringList received_;
};

// ConnectionChanged reports true on open and false on close, and a second close emits nothing.
TEST_F(SerialReader, OpensAndClosesTelling) {
    QSignalSpy changes(&com_, &ComPort::ConnectionChanged);
    com_.Open();
    EXPECT_TRUE(com_.Connected());
    com_.Close();
    EXPECT_FALSE(com_.Connected());
    com_.Close();
    ASSERT_EQ(changes.size(), 2) << "closing a closed port tells nothing";
    EXPECT_TRUE(changes.at(0).first().toBool());
    EXPECT_FALSE(changes.at(1).first().toBool());
}

TEST_F(SerialReader, APortThatCannotOpenThrowsAndStaysClosed) {
    com_.Settings.port = dir_.filePath(QStringLiteral("nenhum"));
    QSignalSpy changes(&com_, &ComPort::ConnectionChanged);
    try {
        com_.Open();
        FAIL() << "opened a missing device";
    } catch (const SerialError& e) {
        // The error message must start with the device path.
        EXPECT_TRUE(QString::fromStdString(e.what()).startsWith(com_.Settings.port)) << e.what();
    }
    EXPECT_FALSE(com_.Connected());
    EXPECT_EQ(changes.size(), 0);
}

// A pseudo-terminal keeps its eight data bits and no parity; speed, stop
// bits and flow control it takes.
TEST_F(SerialReader, TheSettingsReachTheDevice) {
    com_.Settings.baudRate = 2400;
    com_.Settings.stopBits = StopBits::Two;
    com_.Settings.flowControl = FlowControl::Hardware;
    com_.Open();
    QProcess stty;
    stty.start(QStringLiteral(KAVRI_STTY), {QStringLiteral("-F"), port_, QStringLiteral("-a")});
    ASSERT_TRUE(stty.waitForFinished(kWaitMs));
    const QStringList words =
        QString::fromLatin1(stty.readAllStandardOutput()).split(QRegularExpression(QStringLiteral("[\\s;]+")));
    EXPECT_TRUE(words.contains(QStringLiteral("2400"))) << words.join(u' ').toStdString();
    // Hardware flow control must turn on crtscts and leave software flow control (ixon) off.
    for (const char* flag : {"cs8", "-parenb", "cstopb", "crtscts", "-ixon"})
        EXPECT_TRUE(words.contains(QLatin1String(flag))) << flag;
}

TEST_F(SerialReader, ASettingTheDeviceRefusesLeavesThePortClosed) {
    // The pseudo-terminal refuses 7 data bits, so Open throws, no signal fires, and the same
    // object opens once 8 is set again.
    com_.Settings.dataBits = 7;
    QSignalSpy changes(&com_, &ComPort::ConnectionChanged);
    EXPECT_THROW(com_.Open(), SerialError);
    EXPECT_FALSE(com_.Connected());
    EXPECT_EQ(changes.size(), 0);
    com_.Settings.dataBits = 8;
    com_.Open();
    EXPECT_TRUE(com_.Connected()) << "the port opens again once the settings fit";
}

struct Reading {
    const char* name;
    std::vector<QByteArray> writes;
    QStringList packets;
};

// Reuses SerialReader's SetUp and TearDown for each Reading case.
class SerialReadings : public SerialReader, public testing::WithParamInterface<Reading> {};

TEST_P(SerialReadings, GiveOnePacketPerLine) {
    com_.Open();
    OpenReader();
    // Each write is waited for before the next, so the packet split falls exactly where the case
    // puts it.
    for (const QByteArray& w : GetParam().writes) Send(w);
    EXPECT_EQ(received_, GetParam().packets);
}

const QByteArray kCodigo = "23793381286000000000300000000401184340000012345";

// A lone "\r" completes nothing; the "\n" of a later read completes the "\r\n" stop string. Blanks
// are kept and an empty line yields "". Bytes after the last stop string wait for the next read.
INSTANTIATE_TEST_SUITE_P(
    Codes, SerialReadings,
    testing::Values(
        Reading{"OneCodeOneLine", {kCodigo + "\r\n"}, {QString::fromLatin1(kCodigo)}},
        Reading{"ACodeSplitAcrossReads", {kCodigo.left(20), kCodigo.mid(20) + "\r"}, {}},
        Reading{"ALineEndSplitAcrossReads",
                {kCodigo.left(20), kCodigo.mid(20) + "\r", "\n"},
                {QString::fromLatin1(kCodigo)}},
        Reading{"SeveralCodesInOneRead", {"111\r\n222\r\n333\r\n"}, {"111", "222", "333"}},
        Reading{"ACarriageReturnAloneEndsNothing", {"111\r222\r\n"}, {"111\r222"}},
        Reading{"PaddingIsKeptForTheWindowToTrim", {"  111 \t\r\n\r\n"}, {"  111 \t", ""}},
        Reading{"ThePartAfterTheLastLineWaits", {"111\r\n22", "2\r\n"}, {"111", "222"}}),
    [](const testing::TestParamInfo<Reading>& info) { return info.param.name; });

TEST_F(SerialReader, AStartStringDropsWhatComesBeforeIt) {
    // "ruido" before the first \x02 is dropped. "lixo" between \x03 and \x02 is dropped too. "222"
    // is held until the \x03 of the third write.
    packets_->StartString = "\x02";
    packets_->StopString = "\x03";
    com_.Open();
    OpenReader();
    Send("ruido\x02");
    Send("111\x03lixo\x02" "222");
    Send("\x03");
    EXPECT_EQ(received_, (QStringList{"111", "222"}));
}

TEST_F(SerialReader, ClosingThePortDropsAHalfReadCode) {
    com_.Open();
    OpenReader();
    Send("111");
    // Closing drops the buffered "111", so after reopening only "222" forms a packet.
    com_.Close();
    com_.Open();
    Send("222\r\n");
    EXPECT_EQ(received_, QStringList{"222"});
}

// COMn maps to /dev/ttyS(n−1) in either case, bare names gain /dev/, and absolute paths stay as
// they are.
TEST(SerialPortName, WindowsNamesAndBareNamesFindTheirDevice) {
    EXPECT_EQ(SystemLocation(QStringLiteral("COM1")), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(SystemLocation(QStringLiteral("com2")), QStringLiteral("/dev/ttyS1"));
    EXPECT_EQ(SystemLocation(QStringLiteral("ttyUSB0")), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(SystemLocation(QStringLiteral("/tmp/x/a")), QStringLiteral("/tmp/x/a"));
}

}  // namespace
}  // namespace kavri::serial
