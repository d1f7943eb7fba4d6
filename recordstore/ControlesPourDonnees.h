#pragma once
// The messages, questions and wait windows of the data layers (record files, tables, base files),
// provided by controls at its start. Each slot's initialiser is the safe default of a program
// without windows: messages go nowhere, questions answer No, wait windows are not shown; the
// record-file layer puts it back at its finalisation.
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

// The boxes' genres that the data layers name (those of the message boxes of controls).
enum : uint8_t { kGenreMessageSimple = 0, kGenreMessageInformation = 3 };

// Where a message of a genre goes while nothing shows one: the plain message slot.
void AfficherMessageDonneesSansGenre(const std::string& texte, const std::string& titre, uint8_t genre);

// The wait window with a counter shown by the changes of many records at once; nothing shown by
// default.
struct AttenteComptee {
    std::function<void(const std::string& texte, uint32_t nombre)> Montrer = [](const std::string&, uint32_t) {};
    std::function<void()> Decompter = [] {};
    std::function<void()> Cacher = [] {};
};

struct ControlesPourDonnees {
    // A plain message with an OK button, shown at once.
    std::function<void(const std::string& texte, const std::string& titre)> AfficherMessage =
        [](const std::string&, const std::string&) {};
    // A message of the genre given, with an OK button, shown at once.
    std::function<void(const std::string& texte, const std::string& titre, uint8_t genre)> AfficherMessageDeGenre =
        AfficherMessageDonneesSansGenre;
    // A plain message that closes by itself after the delay.
    std::function<void(const std::string& texte, int32_t delaiMs)> AfficherMessageTemporise = [](const std::string&, int32_t) {};
    // A Yes/No question; True for Yes.
    std::function<bool(const std::string& texte)> DemanderConfirmation = [](const std::string&) { return false; };
    // The wait window shown while an open is repeated, and its closing.
    std::function<void(const std::string& texte)> OuvrirAttente = [](const std::string&) {};
    std::function<void()> FermerAttente = [] {};
    // Runs the procedure under a wait window with the text.
    std::function<void(const std::string& texte, const std::function<void()>& procedure)> PatienterPendantProcedure =
        [](const std::string&, const std::function<void()>& p) { p(); };
    AttenteComptee Attente;
    // The Shift key is held down now (the opening of a base then repairs and converts it).
    std::function<bool()> MajusculeEnfoncee = [] { return false; };
    // A message of a genre with buttons (the tables' kinds and buttons); the answer 6 is yes.
    // By default nothing is shown and the answer is none (0).
    std::function<int(const std::string& texte, uint8_t genre, uint8_t boutons)> MessageAvecBoutons =
        [](const std::string&, uint8_t, uint8_t) { return 0; };
};
extern ControlesPourDonnees ControlesDonnees;

} // namespace tvl
