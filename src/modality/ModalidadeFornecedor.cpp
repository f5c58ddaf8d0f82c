// "Atualizar Fornecedor": the row's payee account, or for the PIX kinds its key, written to the title's supplier.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "db/Database.h"
#include "db/DatabaseError.h"
#include "framework/Manipuladores.h"
#include "framework/U_RotinasBD.h"

namespace kavri {
namespace {

constexpr const char* kSqlAtualizaPix = R"(update kavri_mat.fornecedor
   set tipo_chave = :tipo_chave,
       chave_pix = :chave_pix
 where codigo_fornecedor = :codigo_fornecedor)";
constexpr const char* kSqlAtualizaConta = R"(update kavri_mat.fornecedor
   set codigo_banco = :codigo_banco,
       codigo_agencia = cast(:codigo_agencia as numeric),
       digito_agencia = :digito_agencia,
       conta_corrente_fornecedor = cast(:conta_corrente as numeric),
       digito_conta_corrente = :digito_conta
 where codigo_fornecedor = :codigo_fornecedor)";

const QString kConfirma = QStringLiteral(
    "Confirma a atualização dos dados referente\n a banco, agência e conta-corrente no cadastro do fornecedor?");
const QString kAtualizados = QStringLiteral("Dados atualizados!");
const QString kNaoAtualizou = QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!");

// A change meant for one supplier that changed none.
class FornecedorNaoAtualizado : public std::runtime_error {
public:
    FornecedorNaoAtualizado() : std::runtime_error("supplier row not updated") {}
};

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick() {
    if (ui::dialogs().message(ui::MessageKind::Information, kConfirma, ui::MessageButtons::YesNo) != ui::Answer::Yes)
        return;
    const std::int64_t banco = Campo("CODIGO_BANCO_MODALIDADE").AsInteger();
    const std::string modalidade = Campo("MODALIDADE_PAGAMENTO").AsString();
    const bool pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637) &&
                     (modalidade == "45" || modalidade == "47");
    try {
        if (pix) AtualizaPixFornecedor();
        else AtualizaContaFornecedor();
    } catch (const ui::SilentAbort&) {
        MostraEPara(ui::MessageKind::Warning, kNaoAtualizou);
    } catch (const db::DatabaseError&) {
        MostraEPara(ui::MessageKind::Warning, kNaoAtualizou);
    } catch (const FornecedorNaoAtualizado&) {
        MostraEPara(ui::MessageKind::Warning, kNaoAtualizou);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaPixFornecedor() {
    DBM_chave_pixExit();
    GravaFornecedor(kSqlAtualizaPix, {{"tipo_chave", Campo("TIPO_CHAVE").AsValue()},
                                      {"chave_pix", Campo("CHAVE_PIX").AsValue()}});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor() {
    // An empty field goes as NULL, so the supplier falls back to its entity's account again.
    GravaFornecedor(kSqlAtualizaConta, {{"codigo_banco", Campo("CODIGO_BANCO_FORNECEDOR").AsValue()},
                                        {"codigo_agencia", Campo("CODIGO_AGENCIA_FORNECEDOR").AsValue()},
                                        {"digito_agencia", Campo("DIGITO_AGENCIA_FORNECEDOR").AsValue()},
                                        {"conta_corrente", Campo("CONTA_CORRENTE_FORNECEDOR").AsValue()},
                                        {"digito_conta", Campo("DIGITO_CONTA_FORNECEDOR").AsValue()}});
    ui::dialogs().message(ui::MessageKind::Warning, kAtualizados);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::GravaFornecedor(
    const char* sql, const std::vector<std::pair<const char*, db::Value>>& valores) {
    db::Query atualiza{kDataBase};
    atualiza.Name = "Q_AtualizaFornecedor";
    atualiza.SQL().SetText(sql);
    for (const auto& [nome, valor] : valores) atualiza.ParamByName(nome).SetValue(valor);
    atualiza.ParamByName("codigo_fornecedor").SetValue(CampoTitulo("CODIGO_FORNECEDOR").AsValue());
    atualiza.RequireDatabase()->RunAtomically([&] {
        atualiza.ExecSQL();
        if (atualiza.RowsAffected() != 1) throw FornecedorNaoAtualizado();
    });
}

}  // namespace kavri
