#include "U_BancoDetalheCheque.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>

#include "ControlesBanco.h"
#include "U_BancoDetalheChequeValores.h"
#include "ui/Dialogs.h"
#include "ui/EventGuard.h"

namespace kavri {
namespace {

constexpr ItemCheque kValor{"B_Valor", "&R$ 1.234,78", "Informe os valores...", "LINHA_VALOR", "COLUNA_VALOR"};
constexpr ItemCheque kExtenso1{"B_Extenso1", "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e ",
                               "Informe os Valores...", "LINHA_EXTENSO1", "COLUNA_EXTENSO1"};
constexpr ItemCheque kExtenso2{
    "B_Extenso2", "&Oito Centavos)*********************************************************************************",
    "Informe os Valores...", "LINHA_EXTENSO2", "COLUNA_EXTENSO2"};
constexpr ItemCheque kNominal{"B_Nominal", "Nome da Empresa", "Informe o Valor...", "LINHA_NOMINAL", "COLUNA_NOMINAL"};
constexpr ItemCheque kData{"B_Data", "Cidade, Dia de Mês ", "Informe os Valores...", "LINHA_DATA", "COLUNA_DATA"};
constexpr ItemCheque kAno{"B_Ano", "Ano", "Informe os Valores...", "LINHA_ANO", "COLUNA_ANO"};

QLabel* Rotulo(QWidget* pai, const char* texto) { return new QLabel(QString::fromUtf8(texto), pai); }

}  // namespace

TF_BancoDetalheCheque::TF_BancoDetalheCheque(QWidget* parent, ui::DataSource* DS_Banco)
    : TF_Single_Form5(parent), dsBanco_(DS_Banco) {
    setObjectName(QStringLiteral("F_BancoDetalheCheque"));
    setWindowTitle(QStringLiteral("Cheque"));
    resize(720, 330);

    auto* cheque = new QFrame(Panel_Client);
    cheque->setObjectName(QStringLiteral("Panel_Cheque"));
    cheque->setFrameShape(QFrame::Box);
    cheque->setLineWidth(2);
    cheque->setAutoFillBackground(true);
    QPalette papel = cheque->palette();
    papel.setColor(QPalette::Window, QColor(0xE8, 0xF4, 0xE8));
    cheque->setPalette(papel);

    const auto botao = [this, cheque](const ItemCheque& item) {
        auto* b = new QToolButton(cheque);
        b->setObjectName(QString::fromLatin1(item.botao));
        // The drawing shows the caption as printed, with no underlined letter; its letter still opens the item.
        const QString legenda = QString::fromUtf8(item.legenda);
        b->setText(QString(legenda).remove(u'&'));
        b->setShortcut(QKeySequence::mnemonic(legenda));
        b->setAutoRaise(true);
        ui::connectGuarded(b, &QAbstractButton::clicked, this, [this, &item] { AbrePosicao(item); });
        return b;
    };
    B_Valor = botao(kValor);
    B_Extenso1 = botao(kExtenso1);
    B_Extenso2 = botao(kExtenso2);
    B_Nominal = botao(kNominal);
    B_Data = botao(kData);
    B_Ano = botao(kAno);

    auto* assinatura = new QFrame(cheque);
    assinatura->setFrameShape(QFrame::HLine);
    assinatura->setMinimumWidth(220);

    auto* desenho = new QGridLayout(cheque);
    desenho->setContentsMargins(12, 10, 12, 10);
    desenho->addWidget(B_Valor, 0, 3, Qt::AlignRight);
    desenho->addWidget(Rotulo(cheque, "Pague por este cheque"), 1, 0);
    desenho->addWidget(B_Extenso1, 1, 1, 1, 3, Qt::AlignLeft);
    desenho->addWidget(B_Extenso2, 2, 0, 1, 4, Qt::AlignLeft);
    desenho->addWidget(Rotulo(cheque, "Nominal a"), 3, 0);
    desenho->addWidget(B_Nominal, 3, 1, 1, 3, Qt::AlignLeft);
    desenho->addWidget(B_Data, 4, 2, Qt::AlignRight);
    desenho->addWidget(B_Ano, 4, 3, Qt::AlignLeft);
    desenho->addWidget(assinatura, 5, 2, 1, 2, Qt::AlignRight | Qt::AlignBottom);
    desenho->addWidget(Rotulo(cheque, "Assinatura"), 6, 2, 1, 2, Qt::AlignRight);
    desenho->setColumnStretch(1, 1);

    DBEdit_QuantidadeLinhas = EditDeDados(Panel_Client, "DBEdit_QuantidadeLinhas", dsBanco_, "QUANTIDADE_LINHAS");
    DBEdit_Largura = EditDeDados(Panel_Client, "DBEdit_Largura", dsBanco_, "LARGURA");
    for (ui::DBEdit* e : {DBEdit_QuantidadeLinhas, DBEdit_Largura}) e->setMaximumWidth(80);

    auto* grade = new QGridLayout(Panel_Client);
    grade->addWidget(cheque, 0, 0, 1, 5);
    grade->addWidget(Rotulo(Panel_Client, "Quantidade Linhas"), 1, 0);
    grade->addWidget(DBEdit_QuantidadeLinhas, 1, 1);
    grade->addWidget(Rotulo(Panel_Client, "Largura"), 1, 2);
    grade->addWidget(DBEdit_Largura, 1, 3);
    grade->setColumnStretch(4, 1);
}

void TF_BancoDetalheCheque::AbrePosicao(const ItemCheque& item) {
    TCF_BancoDetalheChequeValores dialogo(this, dsBanco_, item);
    ui::dialogs().execModal(dialogo);
}

void TF_BancoDetalheCheque::B_SairClick() {
    // The exit step of the box being typed in writes its number into the row.
    DBEdit_Largura->setFocus(Qt::OtherFocusReason);
    DBEdit_QuantidadeLinhas->setFocus(Qt::OtherFocusReason);
    TF_Single_Form5::B_SairClick();
}

}  // namespace kavri
