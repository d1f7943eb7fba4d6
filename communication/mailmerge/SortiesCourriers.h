#pragma once
// What the mail-merge runs share to send their letters: the one print job of a run, the message of
// a refused mail, the guardians a pupil's letters go to.
#include <cstdint>
#include <string>
#include <vector>

#include "communication/letters/DocumentCourrier.h"

namespace tvl {

struct Eleve;

// One print job for the whole run: opened with the first letter printed, each letter from a new
// page, closed at the end. Without a printer it writes the PDF file given, if any. After a failure
// no letter is printed any more: a second job would split the run.
class TTravailImpressionRun {
public:
    explicit TTravailImpressionRun(std::string pdf = {}) : pdf_(std::move(pdf)) {}
    ~TTravailImpressionRun() { Terminer(); }
    TTravailImpressionRun(const TTravailImpressionRun&) = delete;
    TTravailImpressionRun& operator=(const TTravailImpressionRun&) = delete;

    bool Possible();
    bool Imprimer(const TTvlCourrier& lettre);
    void Terminer();

private:
    TTravailCourriers travail_;
    std::string pdf_, pdfAvant_;
    bool pdfPose_ = false, echec_ = false;
};

// The message of a mail the server refused, with the address; the run goes on after it.
void AnnoncerCourrielRefuse(const std::string& adresse);

// The text without its spaces at both ends.
std::string RognerEspaces(const std::string& t);

// One guardian a pupil's letter goes to.
struct DestinataireCourrier {
    int32_t Numero = 0;  // guardian slot, 0 nobody; an internship master's letter is slot 1
    uint32_t Maitre = 0; // the internship master's record, 0 none
    std::string Email, Nom, Prenom;
    uint32_t Civilite = 0;
    bool AccepteEmail = false;
    bool AvecMail() const { return !Email.empty() && AccepteEmail; }
};

// The guardians to write to: slots 1 then 2 that receive letters; one letter to nobody, without
// address, for a pupil without guardians record.
std::vector<DestinataireCourrier> DestinatairesCourrierEleve(const Eleve& eleve);

} // namespace tvl
