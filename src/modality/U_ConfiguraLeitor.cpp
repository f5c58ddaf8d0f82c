/*
 * Shows serial-port settings in six combo boxes and reads them back. The constructor sets each box
 * from the given settings, mostly by turning a value into an item index, and Configuracao turns
 * the boxes back into settings the same way, so item order and those mappings must stay in step.
 * The port box also accepts a typed name.
 */
#include "U_ConfiguraLeitor.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSerialPortInfo>

namespace kavri {

TF_ConfiguraLeitor::TF_ConfiguraLeitor(const serial::PortSettings& atual, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_ConfiguraLeitor"));
    setWindowTitle(QStringLiteral("Leitor CodBar"));
    auto* form = new QFormLayout(this);
    // An index of -1, as for the port or a rate not in the list, leaves the box with no item
    // chosen.
    const auto combo = [&](const char* nome, const QString& rotulo, const QStringList& itens, int atualIndice) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->addItems(itens);
        c->setCurrentIndex(atualIndice);
        form->addRow(rotulo, c);
        return c;
    };
    QStringList portas;
    for (const QSerialPortInfo& p : QSerialPortInfo::availablePorts()) portas << p.systemLocation();
    cbPorta = combo("cbPorta", QStringLiteral("Porta"), portas, -1);
    cbPorta->setEditable(true);
    // The current port shows as text even when it is not among the listed ports.
    cbPorta->setEditText(atual.port);
    const QStringList velocidades{"2400", "4800", "9600", "14400", "19200", "38400", "57600", "115200"};
    cbVelocidade = combo("cbVelocidade", QStringLiteral("Bits por segundo"), velocidades,
                         velocidades.indexOf(QString::number(atual.baudRate)));
    // Data bits 5 to 8 map to indexes 0 to 3, so 8 data bits picks "8" at index 3; Configuracao
    // reads the text back.
    cbBitsDados = combo("cbBitsDados", QStringLiteral("Bits de dados"), {"5", "6", "7", "8"}, atual.dataBits - 5);
    // Here and for parity and flow control, the enum's integer value is the item index and is cast
    // back from it, so the items must follow the enum's order.
    cbBitsParada = combo("cbBitsParada", QStringLiteral("Bits de parada"), {"1", "1,5", "2"},
                         static_cast<int>(atual.stopBits));
    cbParidade = combo("cbParidade", QStringLiteral("Paridade"),
                       {QStringLiteral("Nenhum"), QStringLiteral("Par"), QStringLiteral("Ímpar"), QStringLiteral("Marca"),
                        QStringLiteral("Espaço")},
                       static_cast<int>(atual.parity));
    cbControleFluxo = combo("cbControleFluxo", QStringLiteral("Controle de fluxo"),
                            {QStringLiteral("Nenhum"), QStringLiteral("Hardware"), QStringLiteral("Software")},
                            static_cast<int>(atual.flowControl));
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(botoes);
}

serial::PortSettings TF_ConfiguraLeitor::Configuracao() const {
    serial::PortSettings s;
    s.port = cbPorta->currentText();
    // With no rate chosen the text is empty, and toInt gives 0.
    s.baudRate = cbVelocidade->currentText().toInt();
    s.dataBits = cbBitsDados->currentText().toInt();
    s.stopBits = static_cast<serial::StopBits>(cbBitsParada->currentIndex());
    s.parity = static_cast<serial::Parity>(cbParidade->currentIndex());
    s.flowControl = static_cast<serial::FlowControl>(cbControleFluxo->currentIndex());
    return s;
}

}  // namespace kavri
