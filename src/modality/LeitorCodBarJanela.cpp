// The serial bar-code reader in the payment-modality window: the port opened
// with the station's settings at each show, its setup dialog, each code read
// routed to the bar-code edit of the row's bank page, and the lights.
#include <QHBoxLayout>

#include "LeitorCodBar.h"
#include "U_ConfiguraLeitor.h"
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/Manipuladores.h"
#include "framework/U_RotinasBD.h"
#include "framework/U_RotinasInterface.h"
#include "ui/EventGuard.h"

namespace kavri {
namespace {

constexpr std::string_view kSqlParametroPerifericos = R"(select porta_leitor, bits_segundos_leitor, bits_dados_leitor,
       bits_parada_leitor, paridade_leitor, controle_fluxo_leitor
  from kavri_pcp.parametro_balanca
 where codigo_empresa = :codigo_empresa
   and estacao = :estacao)";

const QString kProblemasLeitor = QStringLiteral(
    "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de parâmetros ou "
    "no botão \"Leitor\" desta Tela!");
const QString kInformeBancoModalidade = QStringLiteral("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!");
const QString kLeitorAtivado = QStringLiteral("Leitor CodBar ativado");
const QString kLeitorDesativado = QStringLiteral("Leitor CodBar desativado");

// Blanks and control characters off both ends.
QString Apara(const QString& texto) {
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= ' ') ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= ' ') --fim;
    return texto.mid(inicio, fim - inicio);
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaLeitorCodBar() {
    ComDataPacketLeitor = new serial::ComDataPacket(&ComPortLeitor, this);
    connect(ComDataPacketLeitor, &serial::ComDataPacket::Packet, this,
            ui::guard(this, [this](const QString& pacote) { ComDataPacketLeitorPacket(pacote); }));
    Q_ParametroPerifericos.Name = "Q_ParametroPerifericos";
    Q_ParametroPerifericos.SQL().SetText(kSqlParametroPerifericos);
    Liga(B_Leitor, this, &TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick);

    const auto luz = [this](QWidget* edit, TComLed** led, const char* nomeLed, QLabel** rotulo, const char* nomeRotulo,
                            const QString& legenda) {
        QWidget* folha = edit->parentWidget();
        *rotulo = new QLabel(legenda, folha);
        (*rotulo)->setObjectName(QString::fromLatin1(nomeRotulo));
        *led = new TComLed(&ComPortLeitor, folha);
        (*led)->setObjectName(QString::fromLatin1(nomeLed));
        auto* colunas = qobject_cast<QVBoxLayout*>(folha->layout());
        auto* linha = new QHBoxLayout;
        linha->addWidget(*led);
        linha->addWidget(*rotulo);
        linha->addStretch(1);
        colunas->insertLayout(colunas->count() - 1, linha);
        QLabel* r = *rotulo;
        connect(*led, &TComLed::Change, this, [r](bool aceso) { r->setText(aceso ? kLeitorAtivado : kLeitorDesativado); });
    };
    const QString inicial = QStringLiteral("Leitor CodBar");
#define L(edit, led, rotulo) luz(edit, &led, #led, &rotulo, #rotulo, inicial)
    luz(ed_Codigo_Barra, &ComLed1, "ComLed1", &lblCodBarBrd, "lblCodBarBrd", kLeitorDesativado);
    L(edtCodBarHSBC, ComLed2, lblCodBarHSBC);
    L(edtCodBarBB, ComLed3, lblCodBarBrasil);
    L(edtCodBarReal, ComLed4, lblCodBarraReal);
    L(edtCodBarUnb, ComLed5, lblCodBarraUnb);
    L(edtCodBarCtb, ComLed6, lblCodBarraCtb);
    L(edtCodBarItau, ComLed7, lblCodBarraItau);
    L(edtCodBarSantander, ComLed8, lblCodBarraSantander);
    L(edtCodBarBradesco, ComLed9, Label235);
    L(edtCodBarraBradescoCtaTriComCodigoBarra, ComLed10, Label263);
    L(edtCodBarraSantanderCtaTriComCodigoBarra, ComLed11, Label269);
    L(edtSofisaCodBarraTT, ComLed12, lblSofisaLeitorCodBarraDesativado);
    L(edtBanrisulCodBarraTT, ComLed13, lblBanrisulLeitorCodBarraDesativado);
    L(edtSafraCodBarraTT, ComLed14, lblSafraLeitorCodBarraDesativado);
    L(EdtCodBarraSicoob, ComLedSicoob, LblCodBarSicoob);
    L(EdtCodBarraSicoobCtaTriComCodigoBarra, ComLedCtoSicoob, LblCodBarCtoSicoob);
#undef L
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLeitorCodBar() {
    try {
        ComPortLeitor.Close();
        Q_ParametroPerifericos.Close();
        Q_ParametroPerifericos.ParamByName("codigo_empresa").SetAsInteger(EmpresaAtual());
        Q_ParametroPerifericos.ParamByName("estacao").SetAsString(NomeEstacao().toUpper().toStdString());
        Q_ParametroPerifericos.Open();
        if (Q_ParametroPerifericos.IsEmpty()) return;
        const auto valor = [this](const char* coluna) { return Q_ParametroPerifericos.FieldByName(coluna).AsValue(); };
        ComPortLeitor.Settings = ConfiguracaoLeitor(
            ComPortLeitor.Settings,
            {valor("porta_leitor"), valor("bits_segundos_leitor"), valor("bits_dados_leitor"),
             valor("bits_parada_leitor"), valor("paridade_leitor"), valor("controle_fluxo_leitor")});
        ComDataPacketLeitor->StartString.clear();
        ComDataPacketLeitor->StopString = "\r\n";
        ComPortLeitor.Open();
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception&) {
        // The window opens all the same, for typing.
        ui::dialogs().message(ui::MessageKind::Error, kProblemasLeitor);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick() {
    ComPortLeitor.Close();
    TF_ConfiguraLeitor configura(ComPortLeitor.Settings, this);
    if (ui::dialogs().execModal(configura) == QDialog::Accepted) ComPortLeitor.Settings = configura.Configuracao();
    try {
        if (!ComPortLeitor.Connected()) ComPortLeitor.Open();
    } catch (const serial::SerialError&) {
        // A port that cannot open stays closed; the lights say so.
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(const QString& pacote) {
    const QString codigo = Apara(pacote);
    if (!MainTable) return;
    const std::int64_t banco = Campo("CODIGO_BANCO_MODALIDADE").AsInteger();
    const bool tributo = Campo("MODALIDADE_PAGAMENTO").AsString() == "11";
    const bool cnab240 = leiaute_pagfor == QLatin1String("CNAB 240");
    ui::DBEdit* destino = nullptr;
    switch (banco) {
    case 1: destino = edtCodBarBB; break;
    case 33: destino = tributo ? edtCodBarraSantanderCtaTriComCodigoBarra : edtCodBarSantander; break;
    case 41: destino = tributo ? EdtCodBarraBanrisulCtaTriComCodigoBarra : edtBanrisulCodBarraTT; break;
    case 237:
        destino = !cnab240 ? ed_Codigo_Barra : tributo ? edtCodBarraBradescoCtaTriComCodigoBarra : edtCodBarBradesco;
        break;
    case 341: destino = edtCodBarItau; break;
    case 356: destino = edtCodBarReal; break;
    case 399: destino = edtCodBarHSBC; break;
    case 409: destino = edtCodBarUnb; break;
    case 637: destino = tributo ? EdtCodBarraSofisaCtaTriComCodigoBarra : edtSofisaCodBarraTT; break;
    case 745: destino = edtCodBarCtb; break;
    case 756: destino = tributo ? EdtCodBarraSicoobCtaTriComCodigoBarra : EdtCodBarraSicoob; break;
    default: MostraEPara(ui::MessageKind::Error, kInformeBancoModalidade);
    }
    // Whole, past the edit's limit: the exit's checks judge it. No exit runs here.
    destino->setText(codigo);
}

}  // namespace kavri
