/*
 * Drives the operator-based search dialog whose operator list starts with "Contendo". Open binds
 * the caller's values, hands the SQL and defaults to Prepara, focuses the word box and returns
 * what Escolhe picks. Every search button and action runs the base's Pesquisa.
 */
#include "U_PesquisaGlobal2.h"

#include <QGridLayout>

#include "ui/EventGuard.h"

namespace kavri {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TF_PesquisaOperadores(parent, Estilo{},
                            {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                             QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                             QStringLiteral(">="), QStringLiteral("<>")},
                            QStringLiteral("&Pesquisar"), QStringLiteral("&Localizar")) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    B_Pesquisa = new QPushButton(QStringLiteral("&Pesquisar"), Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setAutoDefault(false);
    // Relies on Panel1's layout, built by the base, being a grid; the button goes in row 1, column
    // 3.
    static_cast<QGridLayout*>(Panel1->layout())->addWidget(B_Pesquisa, 1, 3);
    ui::connectGuarded(B_Pesquisa, &QAbstractButton::clicked, this, [this] { B_PesquisaClick(); });
}

db::Value TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                   pgStyle Style, const Vinculos& valores) {
    PreparaVinculos(Query, SQL, valores, kParametroPalavra);  // kept by name through the wrapping
    Prepara(SQL, DefaultField, DefaultOperator, Style, {});
    FormShow();
    return Escolhe(ResultField);
}

// The button shows only in the word-search style.
void TF_PesquisaGlobal2::AoPreparar(pgStyle style) { B_Pesquisa->setVisible(style == pgWordSearch); }

void TF_PesquisaGlobal2::FormShow() {
    // isVisibleTo checks the panel relative to this dialog, so the test works before the dialog
    // itself is on screen.
    if (Panel1->isVisibleTo(this)) Word_Search->setFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick() { Pesquisa(); }

void TF_PesquisaGlobal2::Pesquisar1Click() { B_PesquisaClick(); }

void TF_PesquisaGlobal2::Localizar1Click() {
    B_PesquisaClick();
    DBGrid1->setFocus();
}

}  // namespace kavri
