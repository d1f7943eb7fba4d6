#pragma once
// The client of the SMS provider's service: arrays of SMS turned into XML requests, scrambled in the
// provider's format and posted over HTTPS to the address of the settings, the answers unscrambled,
// read as outside input and checked; the user is told what the service or the connection said. It
// keeps nothing: the SMS-sent table and the SMS screens store what it returns. Everything runs on
// the main thread; while a request waits the window keeps answering, and "Interrompre" of the wait
// window cuts the connection (CouperConnexionSms).
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "tables/communication/TableauSMS.h"

namespace tvl {

class TPatienterImp;

struct TypeEnteteSMS {
    std::string Client;
    std::string Etablissement;
    std::string Produit = "TAVELIN";
    std::string VersionProduit = "9";
    std::string SousVersion = "0";
    std::string Release = "1";
    std::string SousRelease = "6";
};

constexpr uint32_t kSMSParRequete = 100;
constexpr uint32_t kSMSParMiseAJour = 50;
// An answer longer than this is no answer (the longest, a period's update, stays well under it).
constexpr uint64_t kTailleMaxReponseSMS = 4u * 1024 * 1024;

extern const char* const kCheminEnvoiSMS;
extern const char* const kCheminMAJSMS;
extern const char* const kCheminMAJGlobaleSMS;

// Sends entries 1 to nombre in requests of at most 100. Each entry put in a request is marked -1
// with an empty error, each refused one 100 with its reason. Stops at the first request not
// answered with code 0: that request's entries and the later ones are not sent, and only the
// entries of the requests accepted before it keep -1 (`acceptes`, when given, receives how many
// leading entries those requests covered). True when every request made was accepted.
bool EnvoyerSMS(const TypeEnteteSMS& entete, uint32_t nombre, TTableauSMS& tableau, uint32_t* acceptes = nullptr);
// The state of entries 1 to nombre (only their identifiers are sent), in requests of 50; on return
// the first entries are the answers' SMS in the order received and nombre their count (also after
// a failure: what was received so far). The wait window, when given, shows the progress and may
// interrupt between requests.
bool MettreAJourSMS(const TypeEnteteSMS& entete, uint32_t& nombre, TTableauSMS& tableau, TPatienterImp* patience);
// Every SMS of the period, stored from entry nombre + 1; nothing stored when the exchange failed.
bool MettreAJourGlobaleSMS(const TypeEnteteSMS& entete, uint32_t& nombre, TTableauSMS& tableau, TDateTime debut, TDateTime fin);

std::string LibelleStatutSMS(int32_t statut, const std::string& erreur);

std::string CrypterRequeteSMS(const std::string& texte);
std::string DecrypterReponseSMS(const std::string& texte);

// Cuts the connection of the request under way (the wait window's interruption).
void CouperConnexionSms();

void InitialiserGestionSMS();
void FinaliserGestionSMS();

} // namespace tvl
