/*
 * Adds the current pupil to a group, removes them, or moves the entry or exit date of a
 * membership, asking for the date in a modal dialog when one is needed. The static entry points
 * work on the current record of the pupils table, which must be positioned before the call. They
 * derive a date range from the graded work and the class membership, store it in a new sheet, then
 * turn the accepted date into one period to add or remove. The sheet outlives the call through a
 * global pointer; the next call or the finalising function disposes of it.
 */
#include "people/pupils/EcnChangementGroupe.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <string>

#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/TextesEcrans.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"

namespace tvl {

TFicheChangementGroupe* FicheChangementGroupe = nullptr;

namespace {

std::string CleEcnChangementGroupe(const std::string& cle) { return TraduireCle(cle); }
std::string NomGroupe(uint32_t groupe) {
    std::string t;
    GroupeDonnerNomDe(groupe, t);
    return t;
}
std::string NomClasseEcnChangementGroupe(uint32_t classe) {
    // Class 0 means no class and gives an empty name without a lookup.
    std::string t;
    if (classe) LireNomClasse(classe, t);
    return t;
}

TFicheChangementGroupe* NouvelleFicheEcnChangementGroupe(uint32_t groupe) {
    // The previous sheet is deleted only if DesinscrireFicheOuverte returns true for it; otherwise
    // the pointer is simply replaced below.
    if (FicheChangementGroupe && DesinscrireFicheOuverte(FicheChangementGroupe)) delete FicheChangementGroupe;
    FicheChangementGroupe = new TFicheChangementGroupe(vcl::Application().MainForm);
    // The pupil number is fixed here, so the change applies to this pupil even if the current
    // record moves while the dialog is open.
    FicheChangementGroupe->Eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    FicheChangementGroupe->Groupe = groupe;
    return FicheChangementGroupe;
}

bool MontrerEcnChangementGroupe(TFicheChangementGroupe* f) {
    // Mode, bounds and chosen date must all be set before this point, because the titles, picker
    // and labels are built from them.
    f->Disposer();
    const bool ok = f->exec() == QDialog::Accepted;
    // Registered whatever the answer, and not deleted, because the caller still reads DateChoisie
    // from the sheet afterwards.
    InscrireFicheOuverte(f, &FicheChangementGroupe);
    return ok;
}

// L'appartenance de l'élève courant à une classe autour du jour, gardée dans l'année.
void BornesClasse(double d, double premier, double z, double& entree, double& sortie) {
    // An entry before the year is brought up to its first day, so a result equal to premier also
    // covers a pupil who was already there.
    entree = std::max(LireDateDebutClasseEleveALaDate(d), premier);
    sortie = LireDateFinClasseEleveALaDate(d);
    // An end date of 0 or less counts as an open membership and becomes the last day z; a later
    // end is cut to z.
    sortie = sortie > 0 ? std::min(sortie, z) : z;
}

// Un changement sur une période vide ne change rien : il n'est pas demandé.
void Ajouter(uint32_t eleve, uint32_t groupe, double debut, double fin) {
    // Both ends are included: debut 100 and fin 100 add one day, while 100 and 99 make an empty
    // period and call nothing.
    if (debut <= fin) GroupeAjouterEleve(eleve, groupe, debut, fin);
}
void Retirer(uint32_t eleve, uint32_t groupe, double debut, double fin) {
    if (debut <= fin) GroupeRetirerEleve(eleve, groupe, debut, fin);
}

} // namespace

// Builds on the widgets of the shared base: the pair meant for the old class shows the group, and
// the new class and group list widgets are hidden.
TFicheChangementGroupe::TFicheChangementGroupe(QWidget* parent) : TFicheChangement(parent) {
    setObjectName("FicheChangementGroupe");
    setWindowTitle(Texte("EcnChangementGroupeAjouterEleveAGroupe"));
    LabelNomEleve->setText(Texte("EcnChangementClasseEleve"));
    PanelAncienneClasse->setObjectName("PanelGroupe");
    LabelAncienneClasse->setObjectName("LabelGroupe");
    LabelDateDernierDevoirNote->setObjectName("LabelDateDevoirNote");
    LabelDateProchainDevoirNote->hide();
    LabelDateChangement->setText(Texte("EcnChangementGroupeDateChangement"));
    BtnAnnulerSortie->setText(Texte("EcnChangementGroupeSupprimerDateSortie"));
    for (QWidget* w : std::initializer_list<QWidget*>{LabelNouvelleClasse, PanelNouvelleClasse, LabelGroupesAffectes, ListeGroupesAffectes})
        w->hide();
}

TFicheChangementGroupe::~TFicheChangementGroupe() {
    // The test keeps an older sheet, destroyed late, from clearing the pointer to a newer one.
    if (FicheChangementGroupe == this) FicheChangementGroupe = nullptr;
}

void TFicheChangementGroupe::Disposer() {
    // The type needs its tvl:: prefix because the member Eleve hides it inside this class.
    if (LireEnregistrement<tvl::Eleve>(Eleve)) {
        std::string nom;
        LireNomPrenomEleve(Eleve, nom);
        PanelNomEleve->setText(win::ToQString(nom));
    }
    PanelAncienneClasse->setText(win::ToQString(NomGroupe(Groupe)));
    if (ModeDate)
        setWindowTitle(Texte(ModeEntree ? "EcnChangementGroupeChangerDateEntreeEleveGroupe" : "EcnChangementGroupeChangerDateSortieEleveGroupe"));
    else setWindowTitle(Texte(Ajout ? "EcnChangementGroupeAjouterEleveAGroupe" : "EcnChangementGroupeEnleverEleveGroupe"));
    PreparerSaisie();
    MettreAJourLibelles();
    adjustSize();
}

void TFicheChangementGroupe::MettreAJourLibelles() {
    // These guards hold the positions of the three tables while the names are looked up, so
    // callers can go on working with the current records.
    TPositionSauvee pe(UniteEleves().Table()), pg(UniteGroupes().Table()), pc(UniteClasses().Table());
    const double premier = PremierJour(), z = DernierJour();
    const std::string groupe = NomGroupe(Groupe), classe = NomClasseEcnChangementGroupe(Classe);
    std::string libelle, devoir, message, dernierGroupe;
    auto joindre = [](std::initializer_list<std::string> parts) {
        std::string t;
        // Each part gets a space in front, so the result starts with one; the message below gets
        // the same leading space to line up.
        for (const std::string& p : parts) t += " " + p;
        return t;
    };
    if (ModeDate) {
        libelle = CleEcnChangementGroupe("EcnChangementGroupeGroupe");
        if (ModeEntree) {
            if (DateProchainDevoir > 0) {
                devoir = joindre({CleEcnChangementGroupe("EcnChangementGroupeProchainDevoirNoteDeLEleve"), groupe,
                                  CleEcnChangementGroupe("EcnChangementGroupeDernierDevoirNoteDeLEleve2"), DateEnTexteCourt(DateProchainDevoir)});
                message = CleEcnChangementGroupe("EcnChangementGroupeDateEntreeDansGroupeNonUlterieure");
            } else {
                // With no graded work ahead, the class entry explains the limit, but only when it
                // falls strictly inside the year. An entry clamped to premier fails the test and
                // leaves the line empty.
                if (premier < EntreeClasse && EntreeClasse < z)
                    devoir = joindre({CleEcnChangementGroupe("EcnChangementGroupeEleveEntreDansClasse"), classe,
                                      CleEcnChangementGroupe("EcnChangementGroupeEleveEntreDansClasseLe"), DateEnTexteCourt(EntreeClasse)});
                message = CleEcnChangementGroupe("EcnChangementGroupeDateEntreeGroupeNonUlterieure");
            }
        } else {
            if (DateDernierDevoir > 0) {
                devoir = joindre({CleEcnChangementGroupe("EcnChangementGroupeDernierDevoirNoteEleve"), groupe,
                                  CleEcnChangementGroupe("EcnChangementGroupeDernierDevoirNoteEleveDateDu"), DateEnTexteCourt(DateDernierDevoir)});
                message = CleEcnChangementGroupe("EcnChangementGroupeDateSortieNonAnterieure");
            } else {
                // Same rule for the exit: a value equal to z means the class lasts to the end of
                // the year, so there is nothing to mention.
                if (premier < SortieClasse && SortieClasse < z)
                    devoir = joindre({CleEcnChangementGroupe("EcnChangementGroupeEleveSortiDeLaClasse"), classe,
                                      CleEcnChangementGroupe("EcnChangementGroupeEleveEntreDansClasseLe"), DateEnTexteCourt(SortieClasse)});
                message = CleEcnChangementGroupe("EcnChangementGroupeDateSortieGroupeNonUlterieure");
            }
        }
    } else if (Ajout) {
        libelle = CleEcnChangementGroupe("EcnChangementGroupeNouveauGroupe");
    } else {
        libelle = CleEcnChangementGroupe("EcnChangementGroupeAncienGroupe");
        if (DateDernierDevoir > 0)
            devoir = joindre({CleEcnChangementGroupe("EcnChangementGroupeDernierDevoirNoteDeLEleve1"), groupe,
                              CleEcnChangementGroupe("EcnChangementGroupeDernierDevoirNoteDeLEleve2"), DateEnTexteCourt(DateDernierDevoir)});
        message = CleEcnChangementGroupe("EcnChangementGroupeRetraitAncienGroupeNonAnterieur");
    }
    // The date modes fill DernierDevoirGroupe too, but it is displayed only for an addition or a
    // removal.
    if (!ModeDate && DernierDevoirGroupe > 0)
        dernierGroupe = joindre({CleEcnChangementGroupe("EcnChangementGroupeDernierDevoirRealiseDeLEleve1"), groupe,
                                 CleEcnChangementGroupe("EcnChangementGroupeDernierDevoirNoteDeLEleve2"), DateEnTexteCourt(DernierDevoirGroupe)});
    LabelAncienneClasse->setText(win::ToQString(libelle));
    LabelDateDernierDevoirNote->setText(win::ToQString(devoir));
    LabelDateProchainDevoirNote->clear();
    LabelMessageAFaire->setText(win::ToQString(message.empty() ? message : " " + message));
    LabelDateDernierDevoirGroupe->setText(win::ToQString(dernierGroupe));
    // Removing the exit date means extending to z. The button therefore needs an exit earlier than
    // z and a range that reaches z; a class ending sooner hides it.
    BtnAnnulerSortie->setVisible(SortieSupprimable && DateChoisie < z && !(DateMaximum < z));
}

void TFicheChangementGroupe::AnnulerSortie() {
    // A removed exit date is represented by the last day of the year. ModifierDateSortie then
    // handles it like any later date and adds the days from the old exit to z.
    DateChoisie = DernierJour();
    {
        // Signals are blocked so that moving the picker from code does not trigger its change
        // handlers; the labels are refreshed explicitly afterwards.
        QSignalBlocker garde(SaisieDateChangement);
        int32_t a, m, j;
        DecoderDate(DateChoisie, a, m, j);
        SaisieDateChangement->setDate(QDate(a, m, j));
    }
    MettreAJourLibelles();
    accept();
}

bool TFicheChangementGroupe::AjouterEleveAuGroupe(uint32_t groupe) { return ChangerEleveDeGroupe(groupe, true); }
bool TFicheChangementGroupe::EnleverEleveDuGroupe(uint32_t groupe) { return ChangerEleveDeGroupe(groupe, false); }

bool TFicheChangementGroupe::ChangerEleveDeGroupe(uint32_t groupe, bool ajout) {
    TFicheChangementGroupe* f = NouvelleFicheEcnChangementGroupe(groupe);
    const double premier = f->PremierJour(), z = f->DernierJour();
    f->Ajout = ajout;
    f->ModeEntree = ajout;
    f->ModeDate = false;
    f->DernierDevoirGroupe = NotesEcrans.DernierDevoirGroupe(groupe, kAucuneNoteApres);
    if (ajout) {
        f->DateDernierDevoir = 0;
        f->DateMinimum = premier;
        f->DateMaximum = z;
        // An addition starts on the day of the group's last work if that is after the first day,
        // otherwise on the first day itself.
        f->DateChoisie = f->DernierDevoirGroupe > premier ? f->DernierDevoirGroupe : premier;
    } else {
        const double l = NotesEcrans.DerniereDateGroupe(f->Eleve, groupe, kAucuneNoteApres);
        // Here the chosen date is the first day outside the group, so a pupil graded on day 140
        // can leave from 141 at the earliest and day 140 stays covered.
        f->DateMinimum = l >= premier ? l + 1 : premier;
        f->DateDernierDevoir = l >= premier ? l : 0;
        f->DateChoisie = f->DateMinimum;
        f->DateMaximum = z;
    }
    // The dialog appears only when the range is narrower than the year. An addition has the full
    // year as its range and is applied directly; a removal without grades this year asks a plain
    // question instead.
    const bool dialogue = f->DateMinimum > premier || f->DateMaximum < z;
    bool confirme = true;
    // Even when it is not displayed, the sheet is registered so that the next call can dispose of
    // it.
    if (dialogue) confirme = MontrerEcnChangementGroupe(f);
    else InscrireFicheOuverte(f, &FicheChangementGroupe);
    if (!confirme) return false;
    if (ajout) {
        Ajouter(f->Eleve, groupe, f->DateChoisie, z);
    } else if (dialogue) {
        Retirer(f->Eleve, groupe, f->DateChoisie, z);
    } else {
        std::string nom;
        LireNomPrenomEleveCourant(nom);
        const std::string question = CleEcnChangementGroupe("EcnChangementGroupeVoulezVousEnlever") + " " + nom + " " +
                                     CleEcnChangementGroupe("EcnChangementGroupeDuGroupe") + " " + NomGroupe(groupe) + " " + CleEcnChangementGroupe("?");
        if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) == vcl::mrYes)
            Retirer(f->Eleve, groupe, f->DateChoisie, z);
    }
    return true;
}

bool TFicheChangementGroupe::ModifierDateEntree(uint32_t groupe, double entree, double sortie) {
    // The entry date must fall inside an existing membership, otherwise nothing is created or
    // changed.
    if (!EleveEstDansGroupeALaDate(groupe, entree)) return false;
    TFicheChangementGroupe* f = NouvelleFicheEcnChangementGroupe(groupe);
    const double premier = f->PremierJour(), z = f->DernierJour();
    BornesClasse(entree, premier, z, f->EntreeClasse, f->SortieClasse);
    f->Classe = LireClasseEleveCourantALaDate(entree);
    double l = NotesEcrans.DerniereDateGroupe(f->Eleve, groupe, entree - 1);
    // Grades from before the current class membership do not limit the date; 0 stands for none. In
    // the same way, a next grade after the class exit becomes kAucuneNoteApres.
    if (l < f->EntreeClasse) l = 0;
    double n = NotesEcrans.ProchaineDateGroupe(f->Eleve, groupe, entree);
    if (n > f->SortieClasse) n = kAucuneNoteApres;
    f->DateMinimum = l > f->EntreeClasse ? l : f->EntreeClasse;
    f->DateMaximum = n < f->SortieClasse ? n : f->SortieClasse;
    f->ModeEntree = true;
    f->ModeDate = true;
    sortie = std::min(sortie, z);
    // The entry cannot pass the group exit. With the next grade on day 130 and the exit on 120,
    // the maximum becomes 120 and the grade is set to 0, so the label does not give it as the
    // reason.
    if (f->DateMaximum > sortie) {
        f->DateProchainDevoir = 0;
        f->DateMaximum = sortie;
    } else {
        f->DateProchainDevoir = DatePosee(n) ? n : 0;
    }
    f->DateDernierDevoir = l >= premier ? l : 0;
    f->DernierDevoirGroupe = NotesEcrans.DernierDevoirGroupe(groupe, entree);
    f->DateChoisie = entree;
    if (!MontrerEcnChangementGroupe(f)) return false;
    // Only the difference is written. With an entry on 100, choosing 90 adds 90 to 99 and choosing
    // 110 removes 100 to 109; keeping 100 gives the empty period 100 to 99, which is ignored.
    if (f->DateChoisie < entree) Ajouter(f->Eleve, groupe, f->DateChoisie, entree - 1);
    else Retirer(f->Eleve, groupe, entree, f->DateChoisie - 1);
    return true;
}

bool TFicheChangementGroupe::ModifierDateSortie(uint32_t groupe, double sortie, double entree) {
    if (!EleveEstDansGroupeALaDate(groupe, sortie)) return false;
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    // The year is computed directly because this function is static and has no sheet yet: the
    // refusal below must be able to return before one is created.
    const double premier = std::floor(PremiereDateAnneeRelations()), z = premier + 364;
    double ce = 0, cs = 0;
    BornesClasse(sortie, premier, z, ce, cs);
    double l = NotesEcrans.DerniereDateGroupe(eleve, groupe, sortie);
    if (l < ce) l = 0;
    // A grade on the last day of the year leaves no earlier exit possible, so the user gets a
    // message instead of a dialog.
    if (l >= z) {
        AfficherMessage(true,
                        CleEcnChangementGroupe("EcnChangementGroupeLEleve") + " " + EleveCourant().Nom.Texte() + " " +
                            CleEcnChangementGroupe("EcnChangementGroupeLEleveChangePasDateSortie") + " " +
                            CleEcnChangementGroupe("EcnChangementGroupeLEleveChangePasDateSortieCarNotes"),
                        "", gmSimple, mbOK);
        return false;
    }
    TFicheChangementGroupe* f = NouvelleFicheEcnChangementGroupe(groupe);
    f->EntreeClasse = ce;
    f->SortieClasse = cs;
    f->Classe = LireClasseEleveCourantALaDate(sortie);
    f->SortieSupprimable = true;
    // The exit is the last day inside the group, so it may fall on the day of the last grade
    // itself, unlike in a removal, where the minimum is one day later.
    f->DateMinimum = l > ce ? l : ce;
    // If the pupil still has a class after the exit, in the same year, the exit can be pushed to
    // the end found for that later period, capped at z. Otherwise the class held on the exit day
    // sets the limit.
    if (sortie < z && LireClasseEleveEntreDates(eleve, sortie + 1, z) != 0) {
        TPositionSauvee pc(UniteClasses().Table());
        const double fin = LireDateFinClasseEleveEntreDates(eleve, sortie + 1, z);
        f->DateMaximum = fin > 0 ? std::min(fin, z) : cs;
    } else {
        f->DateMaximum = cs;
    }
    f->ModeEntree = false;
    f->ModeDate = true;
    entree = std::max(entree, premier);
    // The exit cannot precede the group entry. With a class entry on 20, no grade and a group
    // entry on 50, the minimum rises from 20 to 50 and no grade is given as the reason.
    if (f->DateMinimum >= entree) {
        f->DateDernierDevoir = l;
    } else {
        f->DateDernierDevoir = 0;
        f->DateMinimum = entree;
    }
    f->DateProchainDevoir = 0;
    f->DernierDevoirGroupe = NotesEcrans.DernierDevoirGroupe(groupe, sortie);
    f->DateChoisie = sortie;
    if (!MontrerEcnChangementGroupe(f)) return false;
    // With an exit on 100, choosing 120 adds 101 to 120 and choosing 90 removes 91 to 100; an
    // unchanged date gives an empty period.
    if (f->DateChoisie > sortie) Ajouter(f->Eleve, groupe, sortie + 1, f->DateChoisie);
    else Retirer(f->Eleve, groupe, f->DateChoisie + 1, sortie);
    return true;
}

void FinaliserChangementsGroupe() {
    if (FicheChangementGroupe && DesinscrireFicheOuverte(FicheChangementGroupe)) delete FicheChangementGroupe;
    // Cleared in both cases, since the destructor resets the pointer only when the sheet was
    // really deleted.
    FicheChangementGroupe = nullptr;
}

} // namespace tvl
