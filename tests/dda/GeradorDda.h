#pragma once
// DDA return files for tests, written field by field at the byte positions
// of the banks' layouts (Bradesco CNAB 500; CNAB 240 of Bradesco and
// Santander). Knows nothing of the importer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavri::test::dda {

// One fixed-width record, blank-filled; positions are 1-based and count bytes.
class Registro {
public:
    explicit Registro(int tamanho) : bytes_(static_cast<std::size_t>(tamanho), ' ') {}
    // Writes the bytes from position de on; they must fit the record.
    Registro& Poe(int de, std::string_view valor);
    // A number right-aligned with zeros over positions de to ate.
    Registro& Numero(int de, int ate, std::int64_t valor);
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Text in Windows-1252 from UTF-8 (Latin-1 letters only), as a bank writes it.
std::string Cp1252(std::string_view utf8);

struct Cabecalho500 {
    std::int64_t codigoComunicacao = 12345678;
    std::string cnpj = "011222333000181";  // 15 digits
    std::int64_t numeroRetorno = 1;
    std::string dataArquivo = "20260310";  // AAAAMMDD
    char posicao106 = '1';
    std::string Linha() const;
};

struct Detalhe500 {
    char tipoInscricao = '2';
    std::string cnpj = "44555666000143";
    std::string nome = "PAPELARIA CENTRAL SA";  // Windows-1252 bytes
    std::string banco = "237";
    std::string agencia = "01234";
    std::string digitoAgencia = "5";
    std::int64_t conta = 1234567;
    std::string digitoConta = "8";
    std::string numeroPagamento = "PAG0000000000001";
    std::string carteira = "009";
    std::string nossoNumero = "000000012345";
    std::string seuNumero = "SEU-1";
    std::string vencimento = "20260320";
    std::string emissao = "20260301";
    std::int64_t valorDoc = 125000;  // cents
    std::int64_t valorPagamento = 125000;
    std::int64_t valorDesconto = 0;
    std::int64_t valorAcrescimo = 0;
    std::string tipoDocumento = "DM";
    std::int64_t notaFiscal = 1001;
    std::string serie = "1";
    std::string modalidade = "31";
    std::string efetivacao = "00000000";
    std::string moeda = "009";
    std::string situacao = "01";
    char tipoMovimento = '0';
    std::string codigoMovimento = "00";
    std::string campoLivre;        // 374-398
    std::string digitoBarra;       // 399
    std::string moedaBarra;        // 400
    std::string reconhecimento;    // 401-402
    std::string motivo;            // 403-406
    std::string finalidade = "01"; // 381-382 (overwritten by campoLivre when both are set)
    char tipoConta = '1';
    std::string Linha() const;
};

std::string Trailer500();

struct Cabecalho240 {
    std::string banco = "237";  // the bank that writes the file
    std::string cnpj = "11222333000181";
    std::string convenio = "CONV-7788";
    char codigoRemessa = '2';
    std::string dataArquivo = "10032026";  // DDMMAAAA
    std::int64_t sequencia = 1;
    std::string Linha() const;
};

// The 44-digit bar code: bank, currency, check digit (modulo 11), due-date
// factor, amount in cents (10 digits) and the 25-digit free field.
std::string CodigoBarras(std::string_view banco, int fator, std::int64_t centavos, std::string_view campoLivre);

struct SegmentoG {
    std::string codigoBarras = CodigoBarras("237", 9500, 125000, "1234567890123456789012345");
    char tipoInscricao = '2';
    std::string cnpj = "44555666000143";
    std::string nome = "PAPELARIA CENTRAL SA";
    std::string vencimento = "20032026";  // DDMMAAAA or a marker
    std::int64_t valor = 125000;
    std::string moeda = "09";
    std::string numero = "DOC-000001";
    std::string agencia = "01234";
    std::string digitoAgencia = "5";
    std::string carteira = "9";
    std::string emissao = "01032026";
    char codigoDesconto = '0';
    std::int64_t desconto = 0;  // hundredths (amount or percentage)
    std::string data232 = "00000000";
    std::string Linha() const;
};

struct SegmentoH {
    char codigo2 = '0';
    std::int64_t desconto2 = 0;  // hundredths
    char codigo3 = '0';
    std::int64_t desconto3 = 0;  // hundredths: whole part at 107-117, decimals at 128-129
    std::string ruido118 = "99";  // positions 118-119, which no reader should take
    std::string nossoNumero = "NN-00000000000000001";
    std::string Linha() const;
};

// Lines that only have their length checked.
std::string LoteCabecalho240();
std::string Segmento240(char segmento);
std::string LoteTrailer240();
std::string Trailer240();

// Lines joined by the given break; the last one followed by it when asked.
std::string Arquivo(const std::vector<std::string>& linhas, std::string_view quebra = "\r\n", bool quebraFinal = true);

}  // namespace kavri::test::dda
