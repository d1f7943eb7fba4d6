#pragma once
// One SMS as exchanged with the SMS service, the batch a send or an update works on, and the
// identifiers the SMS are known by: the date and second of their making and a rank. The SMS-sent
// table makes them; the service's client posts them.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

using TDateTime = double;

struct TypeSMS {
    std::string PNSMID;
    std::string Telephone;
    std::string Texte;
    int32_t Statut = 0;
    std::string Erreur;
    double Cout = 0;
};

// Entry n of a batch is element n - 1; the count of entries used goes beside it.
constexpr uint32_t kTailleTableauSMS = 10000;
using TTableauSMS = std::vector<TypeSMS>;

// "yymmddhhnnss" of the moment and numero mod 1000 on three digits.
std::string GenererIdentSMS(uint32_t numero);
std::string GenererIdentSMS(uint32_t numero, TDateTime moment);
// The date and time coded in an identifier's first twelve characters; 0 when unreadable.
TDateTime DateDeIdentSMS(const std::string& ident);

} // namespace tvl
