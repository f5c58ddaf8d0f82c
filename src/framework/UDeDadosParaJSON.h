#pragma once
// The field map between a data set's columns and the JSON keys of a
// bank-slip registration service: the slip, its printing, the beneficiary,
// the bank account and the collection agreement. Built at load, freed at
// unload; nothing in the library reads it yet.
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace kavri {

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(QString nomeColunaDataSet, QString nomeColunaAPI, TJSONTipoCampo tipoDoCampoJSON);

    const QString& NomeColunaDataSet() const { return nomeColunaDataSet_; }
    const QString& NomeColunaAPI() const { return nomeColunaAPI_; }
    TJSONTipoCampo TipoDoCampoJSON() const { return tipoDoCampoJSON_; }
    void SetNomeColunaDataSet(const QString& nome) { nomeColunaDataSet_ = nome; }
    void SetNomeColunaAPI(const QString& nome) { nomeColunaAPI_ = nome; }
    void SetTipoDoCampoJSON(TJSONTipoCampo tipo) { tipoDoCampoJSON_ = tipo; }

private:
    QString nomeColunaDataSet_;
    QString nomeColunaAPI_;
    TJSONTipoCampo tipoDoCampoJSON_;
};

// An ordered list of names, each owning one mapping; names may repeat
// (several entries have an empty name).
using TListaCamposJSON = std::vector<std::pair<QString, std::unique_ptr<TDeDadosParaJSON>>>;

extern std::unique_ptr<TListaCamposJSON> CamposTitulo;
extern std::unique_ptr<TListaCamposJSON> CamposImpressao;
extern std::unique_ptr<TListaCamposJSON> CamposCedente;
extern std::unique_ptr<TListaCamposJSON> CamposConta;
extern std::unique_ptr<TListaCamposJSON> CamposConvenio;

// Creates and fills the five lists, in order.
void CriaCamposJSON();
// Frees each list that exists with the mappings it owns.
void LiberaCamposJSON();

}  // namespace kavri
