// The "Atualizar" tick of the DDA window and the steps around every post of
// its item list: a ticked row hands its title to electronic payment, with a
// discount or surcharge occurrence for the difference between the title's
// open amount and the slip's value; an unticked one undoes that. The
// occurrence, the host call and the item row are written in one transaction.
#include "U_IntegracaoDDA.h"

#include "TextosVinculo.h"
#include "db/Database.h"
#include "db/DatabaseError.h"
#include "framework/U_RotinasBD.h"
#include "ui/EventGuard.h"

namespace kavri {
namespace {

constexpr const char* kSqlValorAberto = R"(SELECT pkg_titulo_pagar.valor_aberto(t.sequencial_titulo_pagar, kavri.sysdate()::date) AS valor
  FROM kavri_fin.titulo_pagar t
 WHERE t.sequencial_titulo_pagar = :sequencial_titulo_pagar)";

constexpr const char* kSqlInsereOcorrencia = R"(INSERT INTO kavri_fin.historico_ocorrencia
    (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, data, usuario, complemento, observacao,
     data_criacao)
VALUES (:id_historico_ocorrencia, :id_ocorrencia_pagar, :sequencial_titulo_pagar, kavri.sysdate(), session_user,
        :complemento, 'INTEGRAÇÃO DDA', kavri.sysdate()))";

constexpr const char* kSqlExcluiOcorrencia = R"(DELETE FROM kavri_fin.historico_ocorrencia
 WHERE id_historico_ocorrencia = :id_historico_ocorrencia)";

constexpr const char* kSqlAtualizaTitulo = R"(SELECT pkg_importacao_dda_item.atualiza_titulo_dda(
    :p_sequencial_titulo_pagar::numeric, :p_id_importacao_dda::numeric, :p_codigo_banco::numeric))";

constexpr const char* kSqlDesfazTitulo =
    "SELECT pkg_importacao_dda_item.desfazer_titulo_dda(:p_sequencial_titulo_pagar::numeric)";

// Another slip may hold the title ticked ("&Vincular Títulos" ignores links): its update must stay.
constexpr const char* kSqlTituloMarcadoEmOutroItem = R"(SELECT 1 FROM kavri_fin.importacao_dda_item
 WHERE sequencial_titulo_pagar = :sequencial_titulo_pagar AND atualizado = 1
   AND id_importacao_dda_item <> :id_importacao_dda_item)";

// The item's occurrence as stored: another row of the same item may have recorded it.
constexpr const char* kSqlOcorrenciaGravada = R"(SELECT id_historico_ocorrencia FROM kavri_fin.importacao_dda_item
 WHERE id_importacao_dda_item = :id_importacao_dda_item AND atualizado = 1
   AND sequencial_titulo_pagar = :sequencial_titulo_pagar AND id_historico_ocorrencia IS NOT NULL)";

constexpr const char* kSemTitulo =
    "Não existe título referente ao DDA selecionado para ser gerado o PAGFOR! Por favor, verifique!";

// A post refused because the user may not update a similar title.
struct SimilarRecusado : ui::SilentAbort {};

// The occurrence could not be recorded: its own message, not the error window.
struct FalhaOcorrencia {
    std::string mensagem;
};

bool Marcado(const db::Value& v) { return !db::IsNull(v) && db::ToInteger(v) == 1; }
std::int64_t InteiroOuZero(const db::Field& f) { return f.IsNull() ? 0 : f.AsInteger(); }

// The first column of a lookup's first row, Null when it gives none.
db::Value PrimeiroValor(const char* nome, const char* sql,
                        std::initializer_list<std::pair<const char*, db::Value>> parametros) {
    db::Query q(kDataBase);
    q.Name = nome;
    q.SQL().SetText(sql);
    for (const auto& [parametro, valor] : parametros) q.ParamByName(parametro).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? db::Value() : q.FieldAt(0).AsValue();
}

bool TituloMarcadoEmOutroItem(const db::Value& titulo, const db::Value& item) {
    return !db::IsNull(PrimeiroValor("TituloMarcadoEmOutroItem", kSqlTituloMarcadoEmOutroItem,
                                     {{"sequencial_titulo_pagar", titulo}, {"id_importacao_dda_item", item}}));
}

std::optional<std::int64_t> OcorrenciaGravada(const db::Value& item, const db::Value& titulo) {
    const db::Value id = PrimeiroValor("OcorrenciaGravada", kSqlOcorrenciaGravada,
                                       {{"id_importacao_dda_item", item}, {"sequencial_titulo_pagar", titulo}});
    if (db::IsNull(id)) return std::nullopt;
    return db::ToInteger(id);
}

// The open amount of a title today; nullopt when the title is gone.
std::optional<db::Money> ValorAberto(const db::Value& titulo) {
    const db::Value valor = PrimeiroValor("ValorAberto", kSqlValorAberto, {{"sequencial_titulo_pagar", titulo}});
    if (db::IsNull(valor)) return std::nullopt;
    return db::ToMoney(valor);
}

// The difference as the occurrence keeps it: the shortest decimal form with a comma ("10", "0,1").
std::string Complemento(db::Money diferenca) {
    std::string texto = diferenca.ToString(0);
    for (char& c : texto)
        if (c == '.') c = ',';
    return texto;
}

}  // namespace

void TF_IntegracaoDDA::cxGridATUALIZADOPropertiesChange() {
    db::Query& q = Q_IntegracaoDDA;
    if (!q.Active() || q.IsEmpty()) return;
    const db::Value item = ItemAtual();
    if (q.FieldByName("CHAVE_TIT").IsNull()) {
        // Refused before the tick is written: the row goes in with 0 and nothing else.
        q.Edit();
        q.FieldByName("ATUALIZADO").SetAsInteger(0);
        q.Post();
        dda::Mostra(ui::MessageKind::Error, kSemTitulo);
        return;
    }
    if (!PostaItem()) {
        dda::Mostra(ui::MessageKind::Warning, dda::kSemPermissaoSimilar);
        return;
    }
    VoltaAoItem(item);
}

bool TF_IntegracaoDDA::PostaItem() {
    try {
        Q_IntegracaoDDA.Post();
        return true;
    } catch (const SimilarRecusado&) {
        Q_IntegracaoDDA.Cancel();
        return false;
    }
}

bool TF_IntegracaoDDA::TituloJaAtualizado() const {
    const db::Query& q = Q_IntegracaoDDA;
    const db::Field& chave = q.FieldByName("CHAVE_TIT");
    return !q.FieldByName("MODALIDADE_PAGAMENTO_TIT").IsNull() ||
           (Marcado(q.FieldByName("ATUALIZADO").OldValue()) && !db::IsNull(chave.OldValue()));
}

// Checked before anything is written, whoever posts; a row already stored
// ticked with this title stays as it is.
bool TF_IntegracaoDDA::SimilarSemPermissao() {
    const db::Query& q = Q_IntegracaoDDA;
    const db::Field& chave = q.FieldByName("CHAVE_TIT");
    const db::Field& atualizado = q.FieldByName("ATUALIZADO");
    if (!Marcado(atualizado.AsValue()) || chave.IsNull()) return false;
    if (Marcado(atualizado.OldValue()) && db::SameValue(chave.AsValue(), chave.OldValue())) return false;
    if (!Q_ParametrosDDA.Active() || Q_ParametrosDDA.IsEmpty()) return false;
    if (InteiroOuZero(Q_ParametrosDDA.FieldByName("UTILIZA_SIMILARIDADE")) != 1 ||
        InteiroOuZero(Q_ParametrosDDA.FieldByName("PERMISSAO_SIMILAR_USUARIO")) != 0)
        return false;
    const std::optional<db::Money> aberto = ValorAberto(chave.AsValue());
    return aberto && aberto->Cents() != q.FieldByName("VALOR_DOC").AsMoney().Cents();
}

void TF_IntegracaoDDA::Q_IntegracaoDDABeforePost(db::Query& q) {
    if (passosSuspensos_) return;
    db::Field& chave = q.FieldByName("CHAVE_TIT");
    if (!db::SameValue(chave.AsValue(), chave.OldValue()) && TituloJaAtualizado()) {
        dda::Mostra(ui::MessageKind::Error, dda::kJaAtualizado);
        chave.SetValue(chave.OldValue());
        ui::Abort();
    }
    if (SimilarSemPermissao()) throw SimilarRecusado();
    db::Field& ocorrencia = q.FieldByName("ID_HISTORICO_OCORRENCIA");
    v_id_Historico_Ocorrencia = InteiroOuZero(ocorrencia);
    if (InteiroOuZero(q.FieldByName("ATUALIZADO")) == 0) ocorrencia.Clear();
}

void TF_IntegracaoDDA::Q_IntegracaoDDAAfterPost(db::Query& q) {
    if (passosSuspensos_) return;
    try {
        q.RequireDatabase()->RunAtomically([this] { GravaItem(); });
    } catch (const FalhaOcorrencia& falha) {
        q.CancelUpdates();
        ui::dialogs().message(ui::MessageKind::Error, QString::fromStdString(falha.mensagem));
        ui::Abort();
    } catch (...) {
        q.CancelUpdates();
        throw;
    }
    q.CommitUpdates();
}

// The title's update or undo, the occurrence and the item row, all or nothing (the caller's transaction).
void TF_IntegracaoDDA::GravaItem() {
    db::Query& q = Q_IntegracaoDDA;
    const db::Value chave = q.FieldByName("CHAVE_TIT").AsValue();
    if (!db::IsNull(chave)) {
        if (!Marcado(q.FieldByName("ATUALIZADO").AsValue())) {
            if (!TituloMarcadoEmOutroItem(chave, q.FieldByName("ID_IMPORTACAO_DDA_ITEM").AsValue()))
                ExecutaBloco(kSqlDesfazTitulo,
                             [&](db::Query& b) { b.ParamByName("p_sequencial_titulo_pagar").SetValue(chave); });
            if (v_id_Historico_Ocorrencia > 0)
                ExecutaBloco(kSqlExcluiOcorrencia, [&](db::Query& b) {
                    b.ParamByName("id_historico_ocorrencia").SetAsInteger(v_id_Historico_Ocorrencia);
                });
        } else {
            if (q.FieldByName("ID_HISTORICO_OCORRENCIA").IsNull()) {
                // An item shown in two rows: the other row may have recorded the occurrence already.
                if (const auto gravada = OcorrenciaGravada(q.FieldByName("ID_IMPORTACAO_DDA_ITEM").AsValue(), chave))
                    PoeOcorrenciaNaLinha(*gravada);
                else
                    RegistraOcorrencia();
            }
            ExecutaBloco(kSqlAtualizaTitulo, [&](db::Query& b) {
                b.ParamByName("p_sequencial_titulo_pagar").SetValue(chave);
                b.ParamByName("p_id_importacao_dda").SetValue(q.FieldByName("ID_IMPORTACAO_DDA").AsValue());
                b.ParamByName("p_codigo_banco").SetValue(q.FieldByName("CODIGO_BANCO").AsValue());
            });
        }
    }
    q.ApplyUpdates();
}

void TF_IntegracaoDDA::RegistraOcorrencia() {
    db::Query& q = Q_IntegracaoDDA;
    const db::Value chave = q.FieldByName("CHAVE_TIT").AsValue();
    const std::optional<db::Money> aberto = ValorAberto(chave);
    if (!aberto) return;
    // In cents: the stored amounts have two decimals.
    const db::Money valorDoc = db::Money::FromCents(q.FieldByName("VALOR_DOC").AsMoney().Cents());
    const db::Money valorAberto = db::Money::FromCents(aberto->Cents());
    if (valorAberto == valorDoc) return;
    const bool desconto = valorAberto > valorDoc;
    const db::Field* tipo = Q_ParametrosDDA.Active() && !Q_ParametrosDDA.IsEmpty()
                                ? &Q_ParametrosDDA.FieldByName(desconto ? "OCORRENCIA_DESCONTO" : "OCORRENCIA_ACRESCIMO")
                                : nullptr;
    if (!tipo || InteiroOuZero(*tipo) <= 0) return;
    const db::Money diferenca = desconto ? valorAberto - valorDoc : valorDoc - valorAberto;
    try {
        const auto id = static_cast<std::int64_t>(ProximoSequencial("kavri_fin.sq_historico_ocorrencia"));
        ExecutaBloco(kSqlInsereOcorrencia, [&](db::Query& b) {
            b.ParamByName("id_historico_ocorrencia").SetAsInteger(id);
            b.ParamByName("id_ocorrencia_pagar").SetValue(tipo->AsValue());
            b.ParamByName("sequencial_titulo_pagar").SetValue(chave);
            b.ParamByName("complemento").SetAsString(Complemento(diferenca));
        });
        PoeOcorrenciaNaLinha(id);
    } catch (const db::DatabaseError& e) {
        throw FalhaOcorrencia{"Falha ao processar a Ocorrência para o Título (Chave: " + db::ToText(chave) +
                              "). Todo o processo será abortado!\r\nErro: " + e.Message()};
    }
}

// The occurrence's key into the row, with the post steps suspended.
void TF_IntegracaoDDA::PoeOcorrenciaNaLinha(std::int64_t id) {
    db::Query& q = Q_IntegracaoDDA;
    passosSuspensos_ = true;
    try {
        q.Edit();
        q.FieldByName("ID_HISTORICO_OCORRENCIA").SetAsInteger(id);
        q.Post();
    } catch (...) {
        passosSuspensos_ = false;
        throw;
    }
    passosSuspensos_ = false;
}

void TF_IntegracaoDDA::ExecutaBloco(const char* sql, const std::function<void(db::Query&)>& vincula) {
    db::Query bloco(kDataBase);
    bloco.Name = "Bloco";
    bloco.SQL().SetText(sql);
    vincula(bloco);
    bloco.ExecSQL();
}

}  // namespace kavri
