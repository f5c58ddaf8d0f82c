#pragma once
// "Copiar Configuração do Boleto de um Banco para Outro": the slip field
// layout rows of the bank being edited, of the ticked types, copied to
// another bank, replacing that bank's rows of those types. The copy is one
// transaction: a failure part-way leaves the target's rows as they were.
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>

#include "DialogoOkCancela.h"
#include "framework/NumEdit.h"
#include "framework/PesquisaCampo.h"
#include "db/Value.h"

namespace kavri {

class TF_BancoCopiaConfigBoleto : public TF_DialogoOkCancela {
    Q_OBJECT
public:
    TF_BancoCopiaConfigBoleto(QWidget* parent, const db::Value& codigoOrigem, const QString& nomeOrigem);

    QLabel* Label_BancoOrigem;
    QCheckBox* CheckBox_CodigoBarras;
    QCheckBox* CheckBox_LinhaDigitavel;
    TNumEdit* Edit_BancoDestino;
    QToolButton* B_PesquisaBanco;
    QLabel* Label_NomeDestino;
    TPesquisaCampo* P_Banco;

    // The copy; the window stays open for another.
    void B_OkClick() override;
    void Edit_BancoDestinoExit();

private:
    // Rows of the bank of the type (0, 1, or 99 for both).
    std::int64_t Linhas(std::int64_t banco, int tipo) const;
    // The error, the focus in the target box, and a silent stop.
    void RecusaDestino(const QString& mensagem);
    // Yes to the question, or a silent stop.
    static void Confirma(const QString& pergunta);

    std::int64_t origem_;
};

}  // namespace kavri
