/*
 * Carries out the edits made from the pupils panel. The column routines take a value in the cell,
 * check it, write it to the first pupil of ElevesCourants and refresh the panel. Creation takes
 * two steps: the name is only kept in EleveCourantCopie, and the record is made once the first
 * name is validated. Additions and removals go through the class and group change dialogs or a
 * common assignment. Table cursors are saved around record moves, because other code relies on the
 * current record.
 */
#include "dialogs/EditionsPanelEleves.h"

#include <QApplication>
#include <QDate>

#include "controls/NotesPourEcrans.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/VclDialogue.h"
#include "dialogs/EntreesSelectionEleves.h"
#include "dialogs/PanelEleves.h"
#include "foundation/ChaineRessource.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnChangementClasse.h"
#include "people/pupils/EcnChangementGroupe.h"
#include "people/pupils/EcnEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"

namespace tvl {

namespace {

// Dates are day counts from 30 December 1899, so 1 January 1900 is 2. The result is a whole
// number, which lets DateNaissanceAcceptee compare with ==.
double AujourdhuiEditionsPanelEleves() { return double(QDate(1899, 12, 30).daysTo(QDate::currentDate())); }

std::vector<uint32_t> SelectionEditionsPanelEleves() { return SelectionPanelEleves(); }

uint32_t PremiereSelection() {
    // 0 stands for an empty selection, and the callers test it before using it as a class or
    // group.
    const auto s = SelectionEditionsPanelEleves();
    return s.empty() ? 0 : s.front();
}

void RefusEditionsPanelEleves(const char* cle, TypeToucheDeValidation& touche) {
    QApplication::beep();
    AfficherMessage(true, TraduireCle(cle), "", gmSimple, mbOK);
    // Clearing the key cancels the validation that led here, so the refused value is not taken as
    // accepted.
    touche = tvAucune;
}

// L'élève d'une ligne déjà là : le premier élève courant, sinon celui de la ligne.
bool AllerAuPremierEleveCourant() {
    const auto& courants = ElevesCourants();
    // With no current pupil the cursor does not move and the result is false, which the callers
    // handle as a failed change.
    return !courants.empty() && StockageAllerAuRecord(UniteEleves().Table(), courants.front());
}

bool QuitteEditionsPanelEleves() { return FinSaisie & (fsAbandonnee | fsSortie); }

// Un rafraîchissement ne change pas la fin de la saisie en cours.
void Rafraichir() {
    // FinSaisie is shared and is read again after the refresh to compute continuer, so its value
    // is put back.
    const TFinSaisie fin = FinSaisie;
    ActualiserPanelElevesSelection(true);
    FinSaisie = fin;
}

} // namespace

bool DateNaissanceAcceptee(double date, double aujourdhui, double& retenue) {
    // With today at 45000, 45001 and -1 are refused, 44999 is kept as it is and 45000 is kept as
    // 0. retenue is left untouched on refusal.
    if (date > aujourdhui || date <= -1) return false;
    retenue = date == aujourdhui ? 0 : date;
    return true;
}

void EditerNomEleve(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    const bool creation = liste->EtatSaisie & esCreation;
    std::string texte = creation ? std::string() : EleveCourantCopie.Nom.Texte();
    const bool valide = SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 25, true, !creation, nullptr, touche, texte);
    if (valide) {
        // The text is cut to 25 before it reaches the copy, so the copy and the record hold the
        // same value. In creation the work stops at the copy, where EditerPrenomEleve finds the
        // name.
        texte = texte.substr(0, 25);
        EleveCourantCopie.Nom.Affecter(texte);
        if (!creation) {
            TPositionSauvee garde(UniteEleves().Table());
            if (AllerAuPremierEleveCourant() && ModifierNomEleve(texte)) {
                // The cursor goes back before the refresh, which therefore starts from the
                // position the table had before the edit.
                garde.Restaurer();
                Rafraichir();
            } else {
                RefusEditionsPanelEleves("EcnLstEleveDejaDansListe", touche);
            }
        }
    }
    continuer = !QuitteEditionsPanelEleves();
}

void EditerPrenomEleve(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    const bool creation = liste->EtatSaisie & esCreation;
    std::string texte = creation ? std::string() : EleveCourantCopie.Prenom.Texte();
    const bool valide = SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 25, false, false, nullptr, touche, texte);
    bool echec = false;
    if (valide) {
        texte = texte.substr(0, 25);
        EleveCourantCopie.Prenom.Affecter(texte);
        bool ok = false;
        {
            TPositionSauvee garde(UniteEleves().Table());
            if (creation) {
                // A creation needs a selected class: with nothing selected ok stays false and the
                // refusal message is shown. Name and birth date come from the copy filled by the
                // earlier entries.
                const uint32_t classe = PremiereSelection();
                ok = classe != 0 && CreerEleve(EleveCourantCopie.Nom.Texte(), texte, classe, EleveCourantCopie.DateNaissance);
            } else {
                ok = AllerAuPremierEleveCourant() && ModifierPrenomEleve(texte);
            }
        }
        if (ok) {
            Rafraichir();
        } else {
            echec = true;
            RefusEditionsPanelEleves("EcnEleveDejaDansListe", touche);
        }
    }
    // In creation, a refusal or an exception ends the entry. In a plain edit only fsSortie ends
    // it, so an abandoned entry still continues, unlike in EditerNomEleve.
    continuer = creation ? !(echec || (FinSaisie & fsException)) : !(FinSaisie & fsSortie);
}

void EditerDateNaissanceEleve(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    if (liste->EtatSaisie & esCreation) {
        continuer = false;
        return;
    }
    const double aujourdhui = AujourdhuiEditionsPanelEleves();
    // A stored 0 opens on today's date. Validated unchanged, today becomes 0 again in
    // DateNaissanceAcceptee, equals the stored value, and nothing is written.
    double date = EleveCourantCopie.DateNaissance > 0 ? EleveCourantCopie.DateNaissance : aujourdhui;
    vcl::TRect r = liste->CalculerRectangleCellule(col, row);
    if (SaisirDateDansRectangle(liste->Controle(), r, false, -1e6, 1e6, false, nullptr, touche, date)) {
        double retenue = 0;
        if (!DateNaissanceAcceptee(date, aujourdhui, retenue)) {
            QApplication::beep();
            const QDate d = QDate(1899, 12, 30).addDays(int64_t(date));
            AfficherMessage(true, d.toString("dd/MM/yyyy").toStdString() + " " + TraduireCle("EcnElevePasDateValide"), "",
                            gmSimple, mbOK);
            touche = tvAucune;
        } else if (retenue != EleveCourantCopie.DateNaissance) {
            bool ok = false;
            {
                TPositionSauvee garde(UniteEleves().Table());
                ok = AllerAuPremierEleveCourant() && ModifierDateNaissanceEleve(retenue);
            }
            if (ok) {
                // The copy follows only after the record was changed, so a failed write leaves it
                // on the old date.
                EleveCourantCopie.DateNaissance = retenue;
                Rafraichir();
            }
        }
    }
    continuer = !QuitteEditionsPanelEleves();
}

void AffecterElevesChoisis(const std::vector<uint32_t>& choisis, bool groupe, uint32_t ressource, double debut, double fin,
                           bool& dernier) {
    LongSet directs{};
    LongSetInitialiser(directs);
    for (uint32_t eleve : choisis) {
        TPositionSauvee garde(UniteEleves().Table());
        // A pupil whose record is not found is skipped without touching dernier.
        if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) continue;
        if (groupe) {
            dernier = ressource != 0 && TFicheChangementGroupe::AjouterEleveAuGroupe(ressource);
            continue;
        }
        // Both tests are needed for the dialog: a pupil with no class in the period, or with a
        // class but no marks, is put aside in directs. EleveCompterClasses works on the record
        // just reached.
        if (EleveCompterClasses(debut, fin) > 0 && NotesEcrans.ANotes(eleve, debut, fin)) {
            dernier = ressource != 0 && TFicheChangementClasse::ChangerEleveDeClasse(ressource);
        } else {
            LongSetAjouter(eleve, directs);
            dernier = false;
        }
    }
    // The pupils put aside are assigned in one call after the loop. The set is initialised and
    // freed in this function, so an early return added between the two would skip the release.
    if (directs.Nombre > 0 && ressource != 0) AffecterClasseElevesDuTableau(directs, ressource, debut, fin);
    LongSetLiberer(directs);
}

void AjouterElevesAuPanel(TVyxCustomList* liste, int, int, TypeToucheDeValidation& touche, bool& continuer) {
    // Any panel kind other than classes is handled as groups.
    const bool groupes = GenreRessourceCoquille() != kPanneauClasses;
    const uint32_t premiere = PremiereSelection();
    bool valide = false;
    if (liste->EtatSaisie & esCreation) {
        // le fill des élèves sous leurs classes écarte les membres du groupe courant de la table
        TTableStockage* tg = UniteGroupes().Table();
        TPositionSauvee garde(tg);
        if (groupes && tg && premiere) StockageAllerAuRecord(tg, premiere);
        valide = SelectionnerEleves(liste->Controle(), true);
    }
    // Outside creation valide stays false, so an activation on an existing line ends here without
    // opening the choice.
    if (!valide) {
        continuer = false;
        return;
    }
    double debut = 0, fin = 0;
    AnneeScolairePanel(debut, fin);
    // continuer is passed as dernier: it takes the answer of the last dialog, or keeps its
    // incoming value when no pupil was found.
    AffecterElevesChoisis(ElevesChoisis(), groupes, premiere, debut, fin, continuer);
    Rafraichir();
    ActualiserRessourceCoquille();
    touche = tvAucune;
}

void ChoisirSerieBrevetEleves(TVyxCustomList* liste, int, int, TypeToucheDeValidation&, bool& continuer) {
    if (!(liste->EtatSaisie & esCreation)) {
        uint32_t serie = 0;
        if (ResultatsEcrans.SelectionnerSerieBrevet(serie)) ResultatsEcrans.AffecterSerieBrevet(ElevesCourants(), serie);
    }
    continuer = false;
}

void LireDatesClasseEleve(uint32_t classe, double& debut, double& fin) {
    // The school year is written first, so each early return below leaves usable dates. The pupils
    // table must already be on the pupil concerned, as ListeElevesSelectionSurSuppression
    // arranges.
    AnneeScolairePanel(debut, fin);
    TUniteTable& classes = UniteClasses();
    TUniteTable& relations = UniteRelationsClasseEleve();
    if (!classes.Table() || !relations.Table()) return;
    TPositionSauvee g1(classes.Table());
    TPositionSauvee g2(relations.Table());
    if (!StockageAllerAuRecord(classes.Table(), classe)) return;
    if (!RelationsClasseEleveTrouverDerniere()) return;
    debut = RelationClasseEleveCourante().DateDebut;
    fin = RelationClasseEleveCourante().DateFin;
}

bool RetirerElevesDesGroupes(uint32_t eleve, const std::vector<uint32_t>& groupes) {
    double debut = 0, fin = 0;
    AnneeScolairePanel(debut, fin);
    TPositionSauvee garde(UniteEleves().Table());
    bool reponse = false;
    for (uint32_t g : groupes) {
        // The pupil is sought again for each group, so the membership test does not depend on
        // where the previous dialog left the cursor.
        if (!StockageAllerAuRecord(UniteEleves().Table(), eleve) || !EleveEstDansGroupe(g, debut, fin)) continue;
        reponse = TFicheChangementGroupe::EnleverEleveDuGroupe(g);
    }
    return reponse;
}

bool RetirerElevesDeLaClasse(uint32_t classe, double debut, double fin) {
    const auto& courants = ElevesCourants();
    if (courants.empty()) return false;
    TPositionSauvee garde(UniteEleves().Table());
    // The marks test and the change dialog are handed over as functions, which keeps
    // EnleverUnEleveDeClasse free of any direct call to them here.
    return EnleverUnEleveDeClasse(
        courants.front(), classe, debut, fin, [](uint32_t e, double d, double f) { return NotesEcrans.ANotes(e, d, f); },
        [](uint32_t c) { return TFicheChangementClasse::ChangerEleveDeClasse(c); });
}

void ListeElevesSelectionSurSuppression() {
    const auto& courants = ElevesCourants();
    if (courants.empty()) return;
    const std::vector<uint32_t> selection = SelectionEditionsPanelEleves();
    double debut = 0, fin = 0;
    AnneeScolairePanel(debut, fin);
    const uint8_t genre = GenreRessourceCoquille();
    if (genre == kPanneauGroupes) {
        if (RetirerElevesDesGroupes(courants.front(), selection)) {
            ActualiserPanelElevesSelection(true);
            ActualiserRessourceCoquille();
        }
        return;
    }
    // A single selected class is used directly. Otherwise the class is read from the pupil's
    // membership in the school year, and 0 ends the removal.
    const uint32_t classe = selection.size() == 1 && genre == kPanneauClasses
                                ? selection.front()
                                : LireClasseEleveEntreDates(courants.front(), debut, fin);
    if (classe == 0) return;
    double d = 0, f = 0;
    {
        // The cursor is restored at the end of this block, once the membership dates are read and
        // before the removal starts.
        TPositionSauvee garde(UniteEleves().Table());
        if (StockageAllerAuRecord(UniteEleves().Table(), courants.front())) LireDatesClasseEleve(classe, d, f);
    }
    if (genre == kPanneauClasses && RetirerElevesDeLaClasse(classe, d, f)) ActualiserPanelElevesSelection(true);
}

} // namespace tvl
