#pragma once
// The small information window that lists a few facts about one object on behalf of other screens:
// the letters and messages sent for a fact and an absence's details (mail merge), a pupil's guidance
// requests (guidance list), the places where a pupil missed the roll call's subject (roll call), the
// courses lost through a teacher absence with their replacements (teacher-absence list), the work due
// on a day (notebook entry screen). One window at a time: modal beside a cell, or modeless on top.
#include <QPoint>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QPlainTextEdit;

namespace tvl {

enum GenreInfosDiverses : int {
    kInfosCourriersEnvoyes = 1,  // letters sent (mail-merge mode other than 3)
    kInfosMessagesEnvoyes = 2,   // the same in mail-merge mode 3
    kInfosDetailAbsence = 3,
    kInfosDemandesEtape1 = 4,
    kInfosDemandesEtape2 = 5,
    kInfosAbsencesMatiere = 6,
    kInfosCoursAbsenceProf = 9,
    kInfosTravauxDonnes = 10,
};

// A teacher absence a row of the teacher-absence list stands for.
struct AbsenceProfInfos {
    uint32_t Professeur = 0;
    int32_t PremierePlace = 0, DernierePlace = 0;
};

// What the caller names; each kind reads its own fields.
struct ObjetInfosDiverses {
    // Kinds 1 to 3: the recipient row's fact (0 absence, 1 lateness, 2 meal absence) and its record.
    uint8_t GenreFait = 0;
    uint32_t Fait = 0;
    int32_t ModePublipostage = 0;
    // Kinds 4 and 5: the pupil's guidance record.
    uint32_t Orientation = 0;
    // Kind 6: the pupil and the course whose roll is taken (its subject).
    uint32_t Eleve = 0;
    uint32_t CoursAppel = 0;
    // Kind 9: the absences of the list's row.
    std::vector<AbsenceProfInfos> AbsencesProf;
    // Kind 10: the course, the date shown, and the teacher shown when the entry screen works by
    // teacher (0 by class).
    uint32_t Cours = 0;
    double Date = 0;
    uint32_t Professeur = 0;
};

ObjetInfosDiverses ObjetTravauxDonnes(uint32_t cours, double date, uint32_t professeur);

// One row of the window.
struct LigneInfosDiverses {
    uint32_t ActionEnvoi = 0, ActionReponse = 0, Suivi = 0;
    std::string Texte;                   // at most 255 characters
    std::string TexteA, TexteB, TexteC, TexteD; // at most 40 each
    uint32_t Cle = 0;                    // sort key
    int32_t Duree = 0;                   // places
    bool Ouverte = false;
    int32_t PlacesCours = 0;
    int32_t DemiJourneesBrutes = 0, DemiJourneesCalculees = 0, DemiJourneesBulletin = 0; // the last two in hundredths
    bool Recevable = false, HorsEtablissement = false, Sante = false;
    int32_t NombreLignes = 1;
};

// The rows of a kind for an object, in the window's order (sort key, then order of creation). Kind 10's
// line counts are 1 here; the window counts them at its column's width.
std::vector<LigneInfosDiverses> ConstruireLignesInfosDiverses(int genre, const ObjetInfosDiverses& objet);
// Some work is due on the date for the course's subject, class and group (with a teacher, in his
// courses only).
bool ExisteTravailDonne(uint32_t cours, double date, uint32_t professeur);

// The caller's routine when the window closes.
using FermetureInfosDiverses = std::function<void()>;

// Opens the window: 2 when it is already open (nothing shown); else the modal result of a modal window
// shown (2 closed by its button, 1 after a deletion), 1 for a modal window with nothing to show (not
// shown) and for a modeless one (kinds 6 and 9, left open). Left or top not 0: placed there (the top
// raised so that the window does not pass the main window's bottom); else centred. A width above 0
// replaces the sizing's.
int AfficherListeInfoDiverses(int genre, const ObjetInfosDiverses& objet, int gauche, int largeur,
                              FermetureInfosDiverses fermeture, bool modal, const std::string& titre, int haut);
// Refills the open window in place for another object.
void RemplirListeInfoDiverses(int genre, const ObjetInfosDiverses& objet, const std::string& titre);
// An open modeless window writes its place into the position and is hidden; else nothing.
void FermerListeInfoDiverses(QPoint& position);
bool ListeInfoDiversesOuverte();
void DimensionnerListeInfoDiverses();

class TFicheListeInfoDiverses : public vcl::TForm {
public:
    explicit TFicheListeInfoDiverses(QWidget* owner = nullptr);
    ~TFicheListeInfoDiverses() override;

    TVyxPanel* PanelFond;
    TVyxPanel* PanelTitre;
    vcl::TLabel* LabelTitre;
    TVyxPanel* PanelListe;
    TVyxSortedStringList* ListeInfos;
    TVyxPanel* PanelFermer;
    vcl::TButton* BtnFermer;
    QPlainTextEdit* MemoLibelle;

    int Genre = 0;
    bool Modale = false;
    FermetureInfosDiverses Fermeture;
    std::vector<LigneInfosDiverses> Lignes;
    int Courante = 0; // index into Lignes

    void Remplir(int genre, const ObjetInfosDiverses& objet, const std::string& titre);
    void Dimensionner();
    // The number of lines the text wraps into at a width, at the list's font.
    int NombreLignesTexte(const std::string& texte, int largeur);
    std::string TexteInfoFantome(int ligne);
    void SupprimerLigne(int ligne);

private:
    void DeclarerColonnes(const ObjetInfosDiverses& objet);
};

// The window while it exists (open, or closed and not yet freed); null otherwise.
TFicheListeInfoDiverses* FicheListeInfoDiverses();

void InitialiserListeInfosDiverses();
void FinaliserListeInfosDiverses();

} // namespace tvl
