#pragma once
// What the runs that write letters to families share: the one print job of a run, the recipients
// of a pupil's letters, and the message of a refused mail.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "communication/letters/DocumentCourrier.h"

namespace tvl {

struct Eleve;
struct LettreType;
struct TContexteFusion;

// One print job for the whole run: opened with the first letter printed, each letter from a new
// page, closed at the end. Without a printer it writes the PDF file given. After a failure no
// letter is printed any more: a second job would split the run.
class TravailImpression {
public:
    explicit TravailImpression(std::string pdf = {}) : pdf_(std::move(pdf)) {}
    ~TravailImpression() { Terminer(); }
    TravailImpression(const TravailImpression&) = delete;
    TravailImpression& operator=(const TravailImpression&) = delete;

    bool Possible();
    bool Imprimer(const TTvlCourrier& lettre);
    void Terminer();

private:
    TTravailCourriers travail_;
    std::string pdf_, pdfAvant_;
    bool pdfPose_ = false, echec_ = false;
};

// The recipient of one letter.
struct Destinataire {
    int32_t Numero = 0;  // guardian slot, 0 nobody; an internship master's letter is slot 1
    uint32_t Maitre = 0; // the internship master's record, 0 none
    std::string Email, Nom, Prenom;
    uint32_t Civilite = 0;
    bool AccepteEmail = false;
    bool AvecMail() const { return !Email.empty() && AccepteEmail; }
};

// The letter of template t for the pupil and one recipient, merged (then for the pupil's internship
// master when the context names the pupil); nullptr when the file does not load.
std::unique_ptr<TTvlCourrier> FusionnerLettreEleve(const LettreType& t, const Eleve& eleve, uint32_t numeroEleve, const TContexteFusion& contexte);

// Prints `copies` copies of the merged letter; each copy of a numbered letter carries its own
// number, drawn from the base's counter and merged again by `refusionner`, and the letter kept for
// the archive is the first copy printed. True when one was printed.
using RefusionLettre = std::function<std::unique_ptr<TTvlCourrier>()>;
bool ImprimerCopiesLettre(TravailImpression& travail, int32_t copies, std::unique_ptr<TTvlCourrier>& lettre, const RefusionLettre& refusionner);
// The mailed letter of a numbered template not printed takes a number of its own.
void NumeroterLettreCourriel(bool imprimee, std::unique_ptr<TTvlCourrier>& lettre, const RefusionLettre& refusionner);

class TCourrierHtml;
// The pupil's letter mailed to the recipient, its subject for the category; a refused mail is
// told (AnnoncerCourrielRefuse). True when the server accepted it.
bool EnvoyerLettreCourriel(TCourrierHtml& courriel, const TTvlCourrier& lettre, uint32_t eleve, uint8_t categorie, const Destinataire& d);

// The text without its leading and trailing spaces.
std::string RognerEspaces(const std::string& t);
// The guardians to write to: slots 1 then 2 that receive letters; one letter to nobody without
// guardians record.
std::vector<Destinataire> Destinataires(const Eleve& eleve);
// The refused mail's message, with its address; the run goes on.
void AnnoncerCourrielRefuse(const std::string& adresse);

} // namespace tvl
