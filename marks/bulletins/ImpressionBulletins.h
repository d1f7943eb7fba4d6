#pragma once
// The report-card print run: which pupils and classes are printed, one copy per recipient of each
// pupil, on the printer, in the preview or by e-mail; the printer document opened and always
// closed; the wait window's interruption read between pupils. How one copy is laid out and drawn is
// in marks/bulletins/MiseEnPageBulletin.h.
//
// The callers (the print dialog, the launcher of the report-card tab) build the run's request and
// hand it to ExecuterImpressionBulletins. What the run could not print is told once, in French, at its
// end (BilanImpressionBulletins keeps it for the callers and the tests).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/notes/DonneesBulletin.h"

namespace tvl {

// The e-mail choice last made, shared with the transcripts (whose own run reads it) and offered
// first by the next print dialog: 1 prints a paper copy also for the recipients reached by e-mail;
// mails go out when PublipostageEnvoyerEmails is 1 or PublipostageImprimerTout 0.
extern uint8_t PublipostageImprimerTout;
extern uint8_t PublipostageEnvoyerEmails;

// The base's print options (19 flags: annotations of services and sub-services by pairs, services
// and sub-services with no annotation, without test, annotations printed, coefficient zero, without
// appraisal) made the selection `depart`; any non-zero byte counts as set.
SelectionServicesBulletin SelectionDesOptionsImpression(const std::array<uint8_t, 19>& options, SelectionServicesBulletin depart);
// The same from the selection of a run that has read no options.
SelectionServicesBulletin SelectionDesOptionsImpression(const std::array<uint8_t, 19>& options);
// The open base's options made the selection (left as it is without a base).
void LireOptionsImpressionBulletins(SelectionServicesBulletin& selection);

// What the current view selects (resource kinds of print/device/UtilitairesImpression.h).
struct SelectionBulletinsImpression {
    int32_t GenreRessource = 0;          // kRessourceClasses, kRessourceGroupes, kRessourceEleves...
    std::vector<uint32_t> Classes;       // record numbers, in selection order
    std::vector<uint32_t> Groupes;
    std::vector<uint32_t> Eleves;
    bool PanneauEleves = false;          // the docked pupil panel is in use
    bool EcranBulletinsAppelant = false; // launched from the pupils view or the report-card tab
};

// One run's request, built by its caller (the print dialog, the launcher of the report-card tab,
// the e-mail button): the run reads nothing else of what to print.
struct DemandeImpressionBulletins {
    // Pupils to print: 0 the selected pupils, 1 the pupils of the selected classes, 2 every class's.
    uint8_t ChoixEleves = 0;
    // A single pupil (record number; 0 none): no wait window, its copies only.
    uint32_t Eleve = 0;
    // The class-card run and the blank-card run instead of the pupils' cards.
    bool Classe = false;
    bool Vierge = false;
    // The e-mail choice of this run, as PublipostageImprimerTout and PublipostageEnvoyerEmails.
    uint8_t PublipostageImprimerTout = 0;
    uint8_t PublipostageEnvoyerEmails = 0;
    // Which services the cards print (LireOptionsImpressionBulletins); the settings' own "services
    // without marks" is added at each card. Until the options are read, a service without appraisal
    // is printed.
    SelectionServicesBulletin Services = [] {
        SelectionServicesBulletin s;
        s.SansAppreciation = s.SousServicesSansAppreciation = true;
        return s;
    }();
    SelectionBulletinsImpression Selection;
};

// What the last run did, and the message it showed at its end (empty when all went out).
struct BilanImpressionBulletins {
    int32_t CopiesImprimees = 0;
    int32_t CourrielsEnvoyes = 0;
    int32_t Pages = 0;
    std::vector<std::string> CopiesOmises;   // "name: reason", one per skipped copy
    std::vector<std::string> CourrielsOmis;  // "name: reason", one per pupil whose card could not be mailed
    std::vector<std::string> CourrielsEchoues;
    bool Interrompue = false;
    bool DocumentOuvert = false;
    std::string Message;
};
extern BilanImpressionBulletins BilanBulletins;

void ExecuterImpressionBulletins(const DemandeImpressionBulletins& demande);
// One copy of the report card the data holds, as the running request draws it (a pupil's card
// outside a run); genre 0 for the archive, class and blank cards. False, with nothing drawn, when
// the card has no line or no room.
bool ImprimerBulletinDestinataire(TDonneesBulletin& donnees, uint8_t genre);
// The run's own report-card data, never the screen's: the card being printed or mailed.
TDonneesBulletin& DonneesImpressionBulletins();
void OuvrirDocumentBulletins();
void FermerDocumentBulletins();
bool AucunDestinatairePotentiel(bool responsablesTrouves, bool maitresTrouves, uint8_t destinataires);

// The launcher of the report-card tab and of the pupils' documents (defined with the print
// dialog): Mode 0 interactive, 1 direct preview, 2 direct print, 4 interactive prepared run.
bool ImprimerBulletins(int32_t Mode, uint8_t SeulementSelection, int32_t copies, uint32_t Eleve);

// The mail of the run, reached through the communication folder.
struct CommunicationPourBulletins {
    // False when no mail can go out (no server, no sender, connection refused).
    std::function<bool()> Connecter = [] { return false; };
    // True only when the server accepted the message.
    std::function<bool(const std::string& adresse, const std::string& nom, const std::string& sujet,
                       const std::vector<std::string>& corps)>
        Envoyer = [](const std::string&, const std::string&, const std::string&, const std::vector<std::string>&) {
            return false;
        };
    std::function<void()> Deconnecter = [] {};
    // The mail-merge choice of the print dialog's print-and-e-mail button: item 0 prints every copy
    // and mails a double, item 1 mails those who accept it and prints the others; True when the user
    // went on, choix then the item chosen. Not confirmed until communication answers.
    std::function<bool(int32_t& choix)> DemanderModePublipostage = [](int32_t&) { return false; };
    // The same choice for the transcripts' e-mail button, in the transcripts' words.
    std::function<bool(int32_t& choix)> DemanderModePublipostageReleve = [](int32_t&) { return false; };
};
extern CommunicationPourBulletins CommunicationBulletins;

// The transcript after each copy: its recipient's copy, printed or mailed, without a word
// (marks/releves/impression/ImpressionReleve, declared here so that neither unit includes the other).
void LancerReleveApresBulletin(uint8_t genre, bool parCourriel);

} // namespace tvl
