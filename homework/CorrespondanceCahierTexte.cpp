/*
 * Re-attaches notebook entries to courses of the present timetable, through a dialog where the
 * user picks a new course for each old one. CopierAnciensCours must copy the old courses and their
 * teachers while they are still in the tables; RecalerAnciensCours then converts that copy to the
 * present grid, and AssocierCahiersDeTexteAuxNouveauxCours builds the rows from it and runs the
 * dialog. Choices stay in the rows until the dialog is validated; Appliquer then moves, merges or
 * deletes the entries. The course chooser borrows the shared selection dialog, which gets its rows
 * through a registered kind.
 */
#include "homework/CorrespondanceCahierTexte.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "controls/EtatFenetre.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclPanel.h"
#include "dialogs/FicheSelection.h"
#include "foundation/Associations.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "tables/NumerosTables.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/DocumentsDesCahiers.h"
#include "tables/emploidutemps/SemainesCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

// The one dialog of this kind. The destructor resets it, which lets
// AssocierCahiersDeTexteAuxNouveauxCours notice that the dialog was destroyed while it was being
// shown.
TFicheCorrespondanceCahierTexte* FicheCorrespondanceCahierTexte = nullptr;

namespace {

using namespace vcl;

// Names the chooser's rows and also indexes OptionsSelection; registration, filling and Preparer
// must use the same value.
constexpr uint8_t kGenreCoursCorrespondant = 56;
// Two title rows: the groups' titles above, the columns' titles below.
constexpr int kHauteurLigneCCT = 19, kLignesTitreCCT = 2;
constexpr TColor kOrangeCCT = 52479, kGrisCCT = 14803425;
// DT_NOPREFIX draws an ampersand in a title as it is, and DT_VCENTER takes effect only together
// with DT_SINGLELINE.
constexpr uint32_t kFormatCCT = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
const char* const kColonnesDescriptionCCT[] = {"TitreCDT", "CategorieCDT", "ContenuCDT", "TravailCDT"};

TTableStockage* T_CahiersCCT() { return UniteCahiersDeTexte().Table(); }

// The class wins when both numbers are set; with neither the text is empty.
std::string NomClasseOuGroupe(uint32_t classe, uint32_t groupe) {
    std::string t;
    if (classe) LireNomClasse(classe, t);
    else if (groupe) GroupeDonnerNomDe(groupe, t);
    return t;
}

// A duration of 0 gives an empty cell rather than a zero duration.
std::string DureeCCT(uint32_t places) {
    std::string t;
    if (places) FormaterDureeDePlaces(int32_t(places), t);
    return t;
}

// The entry's first week, 0 when it has none.
int32_t PremiereSemaineCahier(uint32_t cahier) {
    const auto c = cahier ? LireEnregistrement<CahierDeTexte>(cahier) : std::nullopt;
    return c ? TMethodesDomaine::PremiereSemaine(c->Semaines) : 0;
}

// The course's start in the entry's first week: the date with the start label's time.
double DateSeance(const Cours& c, uint32_t cahier) {
    const int32_t semaine = PremiereSemaineCahier(cahier);
    if (semaine <= 0) return 0;
    // Place is a rank within the week; with the week number it becomes a place of the year, which
    // can be turned into a date.
    const uint32_t place = ConvertirPlaceSemaineEnPlace(int32_t(c.Place), semaine);
    std::string libelle;
    // The remainder is the slot within the day: with 20 places a day, place 47 is slot 7 of day 2,
    // counting days from 0.
    RecupererLibelleHeureDebut(int32_t(c.Place % uint32_t(PlacesParJourGrille())), libelle);
    const double heure = libelle.empty() ? 0 : ConvertirLibelleHeureEnHeure(libelle);
    // The day comes from the place and the time from the label, as a fraction of a day: 6:00 adds
    // 0.25. A label that gives nothing between 0 and 1 leaves the date at midnight.
    return std::floor(ConvertirPlaceEnDate(place)) + (heure > 0 && heure < 1 ? heure : 0);
}

// An old-course row: the long day name, "-" and the start label; an entry row: "dd/mm/yy h:nn".
std::string TexteSeance(const Cours& c, const LigneCorrespondanceCahier& l) {
    const double date = DateSeance(c, l.Cahier);
    // DateSeance gives 0 for an entry without a week, and the cell then stays empty instead of
    // showing day zero.
    if (date <= 0) return {};
    if (l.LigneAncienCours) {
        std::string libelle;
        RecupererLibelleHeureDebut(int32_t(c.Place % uint32_t(PlacesParJourGrille())), libelle);
        return FormaterDateHeure("dddd", date) + "-" + libelle;
    }
    return FormaterDateHeure("dd/mm/yy h:nn", date);
}

QImage ImageFlecheCCT(const QColor& couleur = QColor(0, 0, 128)) {
    QImage image(11, 11, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be cleared before the painter draws on part
    // of it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    const QPointF pointe[] = {{1, 3}, {10, 3}, {5.5, 9}};
    p.drawPolygon(pointe, 3);
    return image;
}

// The content picture: a written page.
QImage ImagePageCCT() {
    QImage image(11, 13, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    // With a pen one pixel wide, a 10 by 12 rectangle covers 11 by 13 pixels, the whole image.
    p.drawRect(0, 0, 10, 12);
    for (int y = 3; y <= 9; y += 2) p.drawLine(2, y, 8, y);
    return image;
}

// Every link of the entry that names no work, by record number.
std::vector<uint32_t> LiensDirects(uint32_t cahier) {
    // Numbers are gathered first and the links moved afterwards by FusionnerCahierDeTexte, so the
    // walk is over before its records change.
    std::vector<uint32_t> liens;
    struct Collecte {
        std::vector<uint32_t>* liens;
    } c{&liens};
    // The callback is a plain function that can capture nothing, so the vector travels through the
    // void pointer. Returning false goes on to the next link.
    CahierDeTexteParcourirDocumentsDirects(
        cahier,
        [](void* d) {
            static_cast<Collecte*>(d)->liens->push_back(NumeroCourant(UniteRelationsDocumentJointTAF()));
            return false;
        },
        &c);
    return liens;
}

// The same gathering as LiensDirects, for the links of one work.
std::vector<uint32_t> LiensDuTravail(uint32_t travail) {
    std::vector<uint32_t> liens;
    struct Collecte {
        std::vector<uint32_t>* liens;
    } c{&liens};
    TravailAFaireParcourirDocuments(
        travail,
        [](void* d) {
            static_cast<Collecte*>(d)->liens->push_back(NumeroCourant(UniteRelationsDocumentJointTAF()));
            return false;
        },
        &c);
    return liens;
}

// The link of that record moved to the entry.
void DeplacerLien(uint32_t lien, uint32_t cible) {
    TTableStockage* t = UniteRelationsDocumentJointTAF().Table();
    // The caller's position in the link table is put back on leaving.
    TPositionSauvee garde(t);
    if (!StockageAllerAuRecord(t, lien)) return;
    // The record is read at the current position, so the move to the link must come first. Only
    // its entry changes; the other fields are written back as they were.
    RelationDocumentJoint r = RelationDocumentJointCourante();
    r.Entree = cible;
    ModifierRelationDocumentJointTAF(r);
}

// The chooser's state while it is open: the row and its old course.
const LigneCorrespondanceCahier* LigneChoixCCT = nullptr;
// Both point at objects of ChoisirCoursCorrespondance's caller and are cleared when that function
// returns, because the filling function takes no argument and has no other way to reach them.
const Cours* AncienChoixCCT = nullptr;

void RemplirCoursCorrespondants() {
    // Outside an open chooser there is no row to list courses for.
    if (!LigneChoixCCT || !AncienChoixCCT) return;
    const OptionSelection& o = OptionsSelection[kGenreCoursCorrespondant];
    // The shared dialog's options serve here under other meanings: Extrait lifts the class and
    // group test, TousProfs lifts the place test, and ToutesMatieres lifts the subject test.
    const std::vector<uint32_t> cours = CoursCandidatsCorrespondance(*LigneChoixCCT, *AncienChoixCCT, o.Extrait, o.TousProfs, o.ToutesMatieres);
    int32_t ordre = 0;
    // the none row takes the choice back
    if (FicheSelection && FicheSelection->AvecAucun()) {
        // No Element is given: the cells draw a row whose Element is 0 as the none row, and
        // choosing it hands 0 to AffecterNouveauCours.
        NouvelleLigne aucun;
        aucun.Genre = kGenreCoursCorrespondant;
        aucun.Selectionnable = true;
        aucun.Rattachee = true;
        AjouterLigneSelection(aucun);
    }
    for (uint32_t c : cours) {
        NouvelleLigne l;
        l.Element = c;
        // Ranks start at 1 and follow the course numbers, since the candidates come sorted.
        l.Ordre = ++ordre;
        l.Genre = kGenreCoursCorrespondant;
        l.Selectionnable = true;
        l.Rattachee = true;
        AjouterLigneSelection(l);
    }
}

} // namespace

// ---- The data ------------------------------------------------------------------------------------

AnciensCoursCahiers CopierAnciensCours() {
    AnciensCoursCahiers a;
    // Without a course table the copy is empty, and the entries' rows are then built on blank
    // courses.
    if (!UniteCours().Table()) return a;
    ParcourirNumeros(UniteCours().Table(), [&] {
        const uint32_t numero = CoursNumeroCourant();
        // A copy of the whole record, which stays readable after the course is deleted from the
        // table.
        a.AnciensCours[numero] = CoursCourant();
        return false;
    });
    // One pair per teacher, so a course with two teachers has two pairs under its number. They are
    // read once the course walk is finished.
    for (const auto& [numero, cours] : a.AnciensCours)
        for (uint32_t p : ListerProfesseursDuCours(numero)) a.AnciensProfesseurs.emplace(numero, p);
    return a;
}

std::vector<uint32_t> CahiersDeTexteARattacher() {
    std::vector<uint32_t> cahiers;
    if (!T_CahiersCCT()) return cahiers;
    // Pairs whose A value is the entry number; the rest of the pair is not needed here.
    TMultiAssociationCardinalCardinal paires(0, false);
    ListerCahiersDeTexteHorsCours(paires);
    for (int32_t i = 0; i < paires.Nombre(); ++i) cahiers.push_back(paires.ValeurA(i));
    // Sorted by number, which makes the order of the rows independent of how the listing met the
    // entries.
    std::sort(cahiers.begin(), cahiers.end());
    return cahiers;
}

void RecalerAnciensCours(AnciensCoursCahiers& anciens, int32_t anciennesMinutesParPlace, int32_t anciennesPlacesParJour) {
    // The new grid is read from the current settings, so it must be in force before this is
    // called; the old one comes in as parameters.
    const int32_t m1 = GrilleHoraireBase.MinutesParPlace, d1 = GrilleCourante().PlacesParJour;
    // a damaged grid on either side would divide by nothing
    if (anciennesMinutesParPlace <= 0 || anciennesPlacesParJour <= 0 || m1 <= 0 || d1 <= 0) return;
    const uint32_t m0 = uint32_t(anciennesMinutesParPlace), p0 = uint32_t(anciennesPlacesParJour), m = uint32_t(m1), p = uint32_t(d1);
    // erase returns the next element, so the iterator is advanced by hand in the other branch
    // alone.
    for (auto i = anciens.AnciensCours.begin(); i != anciens.AnciensCours.end();) {
        Cours& c = i->second;
        // The slot is converted through minutes and the day kept apart. From 30 minutes and 20
        // places a day to 15 minutes and 40 places, place 47 is day 2, slot 7, and becomes 30 * 7
        // / 15 + 2 * 40 = 94. Division rounds down: slot 3 of 15 minutes becomes slot 1 of 30.
        const uint32_t place = m0 * (c.Place % p0) / m + (c.Place / p0) * p;
        const uint32_t duree = m0 * c.Duree / m;
        // A course that would run past the end of its day is dropped from the copy. With 40 places
        // a day, slot 38 lasting 4 gives 42 and goes, while slot 36 lasting 4 ends exactly at 40
        // and stays.
        if (place % p + duree > p) {
            i = anciens.AnciensCours.erase(i);
            continue;
        }
        c.Place = place;
        c.Duree = duree;
        ++i;
    }
}

// Finds the present course that matches the old one, or 0. Teachers and room are not compared, and
// the first match in the table's order is taken; the result merely preselects a row in the
// chooser.
uint32_t ProposerNouveauCours(const Cours& ancien) {
    uint32_t trouve = 0;
    if (!UniteCours().Table()) return 0;
    ParcourirNumeros(UniteCours().Table(), [&] {
        const Cours& c = CoursCourant();
        if (c.Classe == ancien.Classe && c.Groupe == ancien.Groupe && c.Place == ancien.Place && c.Matiere == ancien.Matiere &&
            c.Duree == ancien.Duree && c.Statut == ancien.Statut && !c.Semaines.EstVide()) {
            // The number is read while the walk stands on the course; true then stops the walk.
            trouve = CoursNumeroCourant();
            return true;
        }
        return false;
    });
    return trouve;
}

// Moves what the source entry holds into the target, then deletes the source. False means that the
// table or the source was not there, and nothing was changed.
bool FusionnerCahierDeTexte(uint32_t source, uint32_t cible) {
    TTableStockage* t = T_CahiersCCT();
    if (!t) return false;
    const auto s = LireEnregistrement<CahierDeTexte>(source);
    if (!s) return false;
    // With a target that cannot be read, or is the source itself, nothing is carried over and the
    // source is still deleted, so the caller must pass another existing entry, as Appliquer does.
    const auto c = source != cible ? LireEnregistrement<CahierDeTexte>(cible) : std::nullopt;
    if (c) {
        TPositionSauvee garde(t);
        StockageAllerAuRecord(t, cible);
        // A source without content leaves the target's content untouched.
        if (s->Contenu) {
            std::string texteSource;
            RecupererTexteChaine(s->Contenu, texteSource);
            if (c->Contenu) {
                std::string texteCible;
                RecupererTexteChaine(c->Contenu, texteCible);
                // The target's own text comes first, then a space, then the source's. The string
                // is replaced under its number, so the target's record need not change.
                RemplacerTexteChaine(c->Contenu, texteCible + " " + texteSource);
            } else if (const uint32_t chaine = CreerTexteChaine(texteSource)) {
                // ModifierContenuCahierDeTexte writes to the current record, so the table is set
                // on the target again after the string has been created.
                StockageAllerAuRecord(t, cible);
                ModifierContenuCahierDeTexte(chaine);
            }
        }
        StockageAllerAuRecord(t, cible);
        // The target's title wins; the source's is taken when the target has none. Both the test
        // and the write work on the current record, hence the positioning just before.
        if (CahierDeTexteCourant().Titre.Texte().empty() && !s->Titre.Texte().empty()) ModifierTitreCahierDeTexte(s->Titre.Texte());
        for (uint32_t travail : TravauxDuCahier(source)) {
            const auto w = LireEnregistrement<TravailAFaire>(travail);
            // one the target holds already (same date and text) stays, and goes with the source
            if (!w || TravailAFaireExiste(cible, w->Libelle.Texte(), w->DateEcheance)) continue;
            // Listed before the work changes entry, then moved once that change has been accepted.
            const std::vector<uint32_t> liens = LiensDuTravail(travail);
            TTableStockage* tt = UniteTravauxAFaire().Table();
            TPositionSauvee gardeTravail(tt);
            if (!StockageAllerAuRecord(tt, travail)) continue;
            // The whole record is copied and its entry alone replaced, which keeps the work's
            // date, text and genre.
            TravailAFaire r = *w;
            r.CahierDeTexte = cible;
            // If the change is refused, the links stay with the work in the source.
            if (!ModifierTravailAFaire(r)) continue;
            for (uint32_t lien : liens) DeplacerLien(lien, cible);
        }
        // The links that belong to no work follow last, before the source is deleted.
        for (uint32_t lien : LiensDirects(source)) DeplacerLien(lien, cible);
    }
    // The table's position is saved again for the deletion, the first guard having ended with its
    // block.
    TPositionSauvee garde(t);
    if (StockageAllerAuRecord(t, source)) SupprimerCahierDeTexte();
    return true;
}

// Starts from the old course's teachers and filters their present courses; each of the three flags
// lifts one test. A course must meet the entry's weeks whatever the flags.
std::vector<uint32_t> CoursCandidatsCorrespondance(const LigneCorrespondanceCahier& ligne, const Cours& ancien, bool toutesClasses,
                                                   bool tousJours, bool toutesMatieres) {
    std::vector<uint32_t> cours;
    const auto entree = ligne.Cahier ? LireEnregistrement<CahierDeTexte>(ligne.Cahier) : std::nullopt;
    // A row without teachers therefore gets no candidate. On an old course's row, Cahier is the
    // first of its entries, and the weeks tested are that entry's.
    for (uint32_t professeur : ligne.ListeProfesseurs)
        for (uint32_t n : ListerCoursDuProfesseur(professeur)) {
            const auto c = LireEnregistrement<Cours>(n);
            // only a course held in the entry's weeks can receive it
            if (!c || c->Semaines.EstVide() || (entree && !SemainesSeRencontrent(c->Semaines, entree->Semaines))) continue;
            if (!toutesMatieres && c->Matiere != ligne.Matiere) continue;
            if (!toutesClasses && (c->Classe != ancien.Classe || c->Groupe != ancien.Groupe)) continue;
            // The place holds both day and time, so the same hour on another day is refused too.
            if (!tousJours && c->Place != ancien.Place) continue;
            // A course shared by two of the teachers comes up twice and is kept once.
            if (std::find(cours.begin(), cours.end(), n) == cours.end()) cours.push_back(n);
        }
    std::sort(cours.begin(), cours.end());
    return cours;
}

// cours is written only when the result is true; 0 then stands for the none row, which takes back
// an earlier choice.
bool ChoisirCoursCorrespondance(const LigneCorrespondanceCahier& ligne, const Cours& ancien, uint32_t& cours) {
    // The selection dialog is shared, so a chooser cannot open while it is in use.
    if (!SelectionLibre()) return false;
    TFicheSelection* f = FicheSelectionUnique();
    f->Hide();
    // Set before the dialog is prepared, since RemplirCoursCorrespondants lists nothing without
    // them.
    LigneChoixCCT = &ligne;
    AncienChoixCCT = &ancien;
    // A destructor clears both pointers on each of the return paths below.
    struct Fin {
        ~Fin() {
            LigneChoixCCT = nullptr;
            AncienChoixCCT = nullptr;
        }
    } fin;
    f->Preparer(kGenreCoursCorrespondant, nullptr, true, false);
    f->SetCaption(TraduireCle("EcnSelectionTitreSelectionCorrespondanceCahierTexte"));
    TVyxSortedStringList* liste = f->ListeSelection;
    // Columns left by an earlier use of the shared dialog are removed before this chooser declares
    // its own.
    liste->SupprimerColonnes();
    liste->Liste->SetFixedRows(1);
    const auto titre = [](const char* cle) {
        return [cle](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
            TCanvas& c = l->Canvas();
            c.Brush.Color = l->FixedColor();
            c.FillRect(r);
            c.Font.SetColor(clBlack);
            c.Font.SetStyle(fsBold);
            DessinerTexteCentreMultiligne(c, r, TraduireCle(cle), true);
        };
    };
    // The column name is captured by value, because the list keeps the drawing functions after
    // this call has returned.
    const auto cellule = [](const std::string& nom) {
        return [nom](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
            TCanvas& c = l->Canvas();
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? clNavy : clWhite;
            c.FillRect(r);
            c.Font.SetColor(choisie ? clWhite : clBlack);
            c.Font.SetStyle(0);
            // Grid rows count from 0 with the title included, selection rows from 1: with one
            // title row, grid row 1 is selection row 1. The call also sets the row that LigneSel
            // reads.
            if (!AllerALigneSelection(row - l->FixedRows() + 1)) return;
            const uint32_t n = LigneSel().Element;
            if (n == 0) {
                // On the none row the first column writes the text across the full width, and the
                // other columns stop after painting their background.
                if (nom != "1") return;
                c.Font.SetStyle(fsItalic);
                TRect tout = r;
                tout.Right = r.Left + static_cast<TVyxStringList*>(l)->CalculerLargeurTotale();
                DessinerTexteCellule(c, tout, 2, 0, TraduireCle("TvlConstAucun"), kFormatCCT);
                return;
            }
            const auto k = LireEnregistrement<Cours>(n);
            if (!k) return;
            std::string t;
            if (nom == "1") t = NomClasseOuGroupe(k->Classe, k->Groupe);
            else if (nom == "2") t = LireLibelleMatiere(k->Matiere);
            else if (nom == "Prof") {
                for (uint32_t p : ListerProfesseursDuCours(n)) t += (t.empty() ? "" : ",") + FormaterNomPrenomProfesseur(p, false, true);
            } else if (nom == "Place") {
                std::string libelle;
                RecupererLibelleHeureDebut(int32_t(k->Place % uint32_t(PlacesParJourGrille())), libelle);
                const int32_t jour = int32_t(k->Place / uint32_t(PlacesParJourGrille()));
                // The day's name is taken from the date of that day in week 1, as any week would
                // give the same name. With 20 places a day, place 47 gives day 2, so place 40 of
                // week 1.
                t = FormaterDateHeure("dddd", ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(jour * PlacesParJourGrille(), 1))) + " " + libelle;
            } else if (nom == "Duree") t = DureeCCT(k->Duree);
            else if (nom == "Statut") {
                // Status 0 has no label to look up, and a dash is shown.
                if (k->Statut == 0) t = " - ";
                else CoursLibelleStatut(k->Statut, t);
            } else if (nom == "Salle") t = k->Salle.Texte();
            DessinerTexteCellule(c, r, 2, 0, t, kFormatCCT);
        };
    };
    struct Col {
        const char* nom;
        int largeur;
        const char* cle;
    };
    std::vector<Col> colonnes = {{"1", 120, "TvlConstClasse"}, {"2", 110, "TvlConstMatiere"}};
    // With a single teacher the column would repeat one name on every row.
    if (ligne.ListeProfesseurs.size() > 1) colonnes.push_back({"Prof", 150, "TvlConstProfesseur"});
    for (const Col& c : std::vector<Col>{{"Place", 110, "TvlConstPlace"}, {"Duree", 50, "TvlConstDuree"}, {"Statut", 80, "TvlConstStatut"},
                                         {"Salle", 80, "TvlConstSalle"}})
        colonnes.push_back(c);
    for (const Col& c : colonnes)
        liste->AjouterColonne(c.nom, c.largeur, titre(c.cle), nullptr, cellule(c.nom), TEditionColonne(ValiderSelectionDepuisListe), "");
    liste->Liste->SetVyxOptions(AvecModification);
    liste->Liste->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking);
    // the course proposed for the old course, when listed
    if (const uint32_t propose = ProposerNouveauCours(ancien); propose)
        if (const int p = PositionElementSelection(propose); p > 0) liste->SelectionnerLigne(p);
    // A cancelled chooser leaves cours as the caller set it.
    if (f->Executer(CompterLignesAffichees(), true, true) != mrOk) return false;
    // The list allows a range to be selected, but the first selected row that can be reached is
    // the one used.
    for (int i = 1; i <= liste->NombreLignesSelectionnees(); ++i)
        if (AllerALigneSelection(liste->LigneSelectionnee(i))) {
            cours = LigneSel().Element;
            return true;
        }
    return false;
}

// ---- The dialog ----------------------------------------------------------------------------------

TFicheCorrespondanceCahierTexte::TFicheCorrespondanceCahierTexte(const AnciensCoursCahiers& anciens, QWidget* owner)
    : vcl::TForm(owner), Anciens(anciens) {
    setObjectName("FicheCorrespondanceCahierTexte");
    SetBorderStyle(TFormBorderStyle::bsSingle);
    // The size is fixed, so the minimize and maximize buttons are taken away.
    setWindowFlags((windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) | Qt::WindowSystemMenuHint);
    Position = TPosition::poScreenCenter;
    Font().SetName("Arial");
    Font().SetSize(8);
    setFixedSize(904, 517);
    SetCaption(TraduireCle("EcnCorrespondanceCahierTexteTitreFiche"));

    PanelHaut = Child<TVyxPanel>(this, "PanelHaut");
    PanelHaut->SetBevelOuter(TBevelCut::bvNone);
    PanelHaut->SetColor(clWhite);
    PanelHaut->SetBounds(0, 0, 904, 50);
    // Parented to the panel, which deletes it.
    Label1 = new QLabel(PanelHaut);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label1->setGeometry(10, 5, 884, 40);
    Label1->setText(AnsiToQString(TraduireCle("EcnCorrespondanceCahierTexteExplication")));

    ListeCorrespondanceCDT = Child<TVyxSortedStringList>(this, "ListeCorrespondanceCDT");
    ListeCorrespondanceCDT->SetBounds(5, 55, 894, 417);
    auto* l = ListeCorrespondanceCDT->Liste;
    l->SetColor(clWhite);
    l->SetDefaultRowHeight(kHauteurLigneCCT);
    l->Font().SetName("Arial");
    l->Font().SetSize(8);
    l->SetFixedCols(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    // goColMoving lets the user reorder the columns, so the drawing code looks up a column's
    // position by its name instead of relying on the declared order.
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColMoving | goThumbTracking);
    l->SetVyxOptions(AvecModification);
    // Drawing the cells reads entries and courses; the list saves both tables' positions here and
    // puts them back in the reverse order below. A table that is not there is skipped on both
    // sides.
    ListeCorrespondanceCDT->SurSauverPointeurs = [](TObject*) {
        for (TTableStockage* t : {T_CahiersCCT(), UniteCours().Table()})
            if (t) StockageSauverPosition(t);
    };
    ListeCorrespondanceCDT->SurRestaurerPointeurs = [](TObject*) {
        for (TTableStockage* t : {UniteCours().Table(), T_CahiersCCT()})
            if (t) StockageRestaurerPosition(t);
    };
    // The list does not walk a table of its own: its rows come from Affichees through LigneDeRang,
    // so first and next report nothing.
    ListeCorrespondanceCDT->SurAccederAuPremier = [](TObject*, TListCoord) { return false; };
    ListeCorrespondanceCDT->SurAvancer = [](TObject*, TListCoord) { return false; };
    ListeCorrespondanceCDT->SurSelection = [](TObject*) {};
    // a click on a cell does what Enter does on it
    l->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        auto* liste = ListeCorrespondanceCDT->Liste;
        // The second press of a double click is ignored; it would otherwise fold again what the
        // first press has just unfolded.
        if (b != TMouseButton::mbLeft || (s & (ssShift | ssCtrl | ssAlt | ssDouble))) return;
        const TListCoord c = liste->CelluleSousSouris(x, y);
        // Clicks on the title rows or below the last row do nothing.
        if (c.Y < liste->FixedRows() || c.Y >= liste->RowCount()) return;
        // Required by EditerColonne's signature; their values are not read afterwards.
        TypeToucheDeValidation touche = tvAucune;
        bool continuer = true;
        liste->EditerColonne(c.X, c.Y, touche, continuer);
    };

    // Enter on an old course's row opens its chooser, as a click on its new-course cells does
    l->OnKeyDown = [this](TObject*, uint16_t& key, TShiftState s) {
        auto* liste = ListeCorrespondanceCDT->Liste;
        if (key != VK_RETURN || (s & (ssShift | ssCtrl | ssAlt)) || ListeCorrespondanceCDT->NombreLignesSelectionnees() == 0) return;
        // The selected row counts from 1 without the titles, LigneDeRang from 0 with them:
        // selected row 1 under two title rows is 1 + 2 - 1 = 2, the first row displayed.
        LigneCorrespondanceCahier* ligne = LigneDeRang(ListeCorrespondanceCDT->LigneSelectionnee(1) + liste->FixedRows() - 1);
        if (!ligne || !ligne->LigneAncienCours) return;
        // Marks the key as handled before the chooser opens, so that Enter does nothing further.
        key = 0;
        ChoisirNouveauCours(*ligne);
    };

    BtnAnnuler = Child<TButton>(this, "BtnAnnuler");
    BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    BtnAnnuler->SetBounds(904 - 250, 482, 115, 25);
    BtnValider = Child<TButton>(this, "BtnValider");
    BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    BtnValider->SetBounds(904 - 125, 482, 115, 25);
    BtnAnnuler->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    BtnValider->OnClick = [this](TObject*) { SetModalResult(mrOk); };
    OnCloseQuery = [this](TObject*, bool& fermer) { FormCloseQuery(fermer); };
    // Comes last because it works on the list created above.
    DeclarerColonnes();
}

TFicheCorrespondanceCahierTexte::~TFicheCorrespondanceCahierTexte() {
    // Reset only if it still designates this dialog, so that destroying another one would leave it
    // alone.
    if (FicheCorrespondanceCahierTexte == this) FicheCorrespondanceCahierTexte = nullptr;
}

// Turns each entry into up to three rows: a heading for its teachers and subject, a row for its
// old course, and its own row. The first two are made once, at the first entry that needs them.
void TFicheCorrespondanceCahierTexte::ConstruireLignes(const std::vector<uint32_t>& cahiers) {
    Lignes.clear();
    for (uint32_t cahier : cahiers) {
        const auto e = LireEnregistrement<CahierDeTexte>(cahier);
        if (!e) continue;
        const auto a = Anciens.AnciensCours.find(e->Cours);
        // an entry whose old course was dropped (rescaled out of its day) keeps its course number
        const Cours ancien = a != Anciens.AnciensCours.end() ? a->second : Cours{};
        LigneCorrespondanceCahier base;
        base.AncienCours = e->Cours;
        base.Matiere = ancien.Matiere;
        // The names joined by "/" are more than a display text: headings and sorting compare this
        // string to tell groups of teachers apart.
        for (auto [i, fin] = Anciens.AnciensProfesseurs.equal_range(e->Cours); i != fin; ++i) {
            base.ListeProfesseurs.push_back(i->second);
            base.Professeurs += (base.Professeurs.empty() ? "" : "/") + FormaterNomPrenomProfesseur(i->second, false, true);
        }
        const auto existe = [&](auto test) { return std::any_of(Lignes.begin(), Lignes.end(), test); };
        // One heading for each pair of teachers' text and subject, so two old courses of the same
        // teacher and subject share it.
        if (!existe([&](const LigneCorrespondanceCahier& l) { return l.Entete && l.Professeurs == base.Professeurs && l.Matiere == base.Matiere; })) {
            LigneCorrespondanceCahier h = base;
            // A heading belongs to no course; 0 keeps it from being taken for one of an old
            // course's rows.
            h.AncienCours = 0;
            h.Entete = true;
            h.Visible = true;
            Lignes.push_back(h);
        }
        if (!existe([&](const LigneCorrespondanceCahier& l) { return l.LigneAncienCours && l.AncienCours == base.AncienCours; })) {
            // The row keeps the number of the first entry met, whose weeks serve to date the old
            // course and to filter the candidates.
            LigneCorrespondanceCahier o = base;
            o.Cahier = cahier;
            o.LigneAncienCours = true;
            o.Visible = true;
            Lignes.push_back(o);
        }
        // An entry's row has neither Entete nor LigneAncienCours set, which is how the other
        // methods recognize it.
        LigneCorrespondanceCahier r = base;
        r.Cahier = cahier;
        Lignes.push_back(r);
    }
}

// Counts hidden entries too, so the number shown does not change when the old course is folded.
int TFicheCorrespondanceCahierTexte::NombreCahiersDe(uint32_t ancienCours) const {
    return int(std::count_if(Lignes.begin(), Lignes.end(), [&](const LigneCorrespondanceCahier& l) {
        return !l.Entete && !l.LigneAncienCours && l.AncienCours == ancienCours;
    }));
}

void TFicheCorrespondanceCahierTexte::ActualiserListe() {
    // Affichees holds indexes into Lignes, which leaves Lignes in the order it was built. It must
    // be rebuilt after a change of Visible.
    Affichees.clear();
    for (size_t i = 0; i < Lignes.size(); ++i)
        if (Lignes[i].Visible) Affichees.push_back(i);
    // grouped by teachers and subject, the heading first, then by old course; equal keys keep
    // the order they were made in, so an old course's row precedes its entries
    std::stable_sort(Affichees.begin(), Affichees.end(), [&](size_t a, size_t b) {
        const LigneCorrespondanceCahier &x = Lignes[a], &y = Lignes[b];
        if (x.Professeurs != y.Professeurs) return x.Professeurs < y.Professeurs;
        if (x.Matiere != y.Matiere) return x.Matiere < y.Matiere;
        if (x.Entete != y.Entete) return x.Entete;
        return x.AncienCours < y.AncienCours;
    });
    auto* l = ListeCorrespondanceCDT->Liste;
    ListeCorrespondanceCDT->DefinirNombreLignes(int(Affichees.size()), 0, 0);
    // the title column takes the scroll bar's room while no scroll bar is needed
    const int largeurBarre = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The rows that fit, one pixel of line counted with each: a height of 417 gives 413 / 20 = 20,
    // less the two title rows, so 18.
    const int visibles = (ListeCorrespondanceCDT->height() - 4) / (kHauteurLigneCCT + 1) - kLignesTitreCCT;
    ListeCorrespondanceCDT->EcrireLargeurColonneNommee("TitreCDT", int(Affichees.size()) <= visibles ? 97 + largeurBarre : 97);
    l->Invalidate();
}

// Translates a grid row into the data row shown there; null for a title row or a row past the end.
// The pointer holds until Lignes is rebuilt or cleared.
LigneCorrespondanceCahier* TFicheCorrespondanceCahierTexte::LigneDeRang(int row) {
    const int i = row - ListeCorrespondanceCDT->Liste->FixedRows();
    if (i < 0 || i >= int(Affichees.size())) return nullptr;
    return &Lignes[Affichees[size_t(i)]];
}

// Shows or hides the entries of one old course. Lignes is not resized here, so the row passed in
// stays valid through the refresh.
void TFicheCorrespondanceCahierTexte::BasculerAncienCours(LigneCorrespondanceCahier& ligne) {
    ligne.Deplie = !ligne.Deplie;
    for (LigneCorrespondanceCahier& l : Lignes)
        if (!l.Entete && !l.LigneAncienCours && l.AncienCours == ligne.AncienCours) l.Visible = ligne.Deplie;
    ActualiserListe();
}

// Gives a new course to an old one and to its entries, in the rows alone. False means that the
// user declined and that no row was changed. A course of 0 withdraws the choice and asks nothing.
bool TFicheCorrespondanceCahierTexte::AffecterNouveauCours(uint32_t ancienCours, uint32_t cours) {
    bool conflit = false;
    if (cours)
        for (const LigneCorrespondanceCahier& l : Lignes) {
            if (l.Entete || l.LigneAncienCours || l.AncienCours != ancienCours) continue;
            const auto e = LireEnregistrement<CahierDeTexte>(l.Cahier);
            // CahierDeTexteExiste leaves the table on the entry it found, and the number is read
            // right after; the guard puts the position back. Finding the row's own entry is no
            // conflict.
            TPositionSauvee garde(T_CahiersCCT());
            if (e && CahierDeTexteExiste(cours, e->Semaines) && CahierDeTexteNumeroCourant() != l.Cahier) conflit = true;
        }
    // A conflict means that the new course already has an entry in the same weeks, into which
    // Appliquer may merge this one, so the user is asked first.
    if (conflit && AfficherMessage(true, TraduireCle("EcnCorrespondanceCahierTexteConfirmeNouveauCours"), "", gmConfirmation, mbOui | mbNon) != mrYes)
        return false;
    // The old course's row takes the number as well, because its own cells display the choice and
    // FormCloseQuery checks it too.
    for (LigneCorrespondanceCahier& l : Lignes)
        if (!l.Entete && l.AncienCours == ancienCours) l.NouveauCours = cours;
    ListeCorrespondanceCDT->Liste->Invalidate();
    return true;
}

void TFicheCorrespondanceCahierTexte::ChoisirNouveauCours(LigneCorrespondanceCahier& ligne) {
    const auto a = Anciens.AnciensCours.find(ligne.AncienCours);
    // An old course dropped while rescaling gives a blank one, which the chooser's filters then
    // compare with.
    const Cours ancien = a != Anciens.AnciensCours.end() ? a->second : Cours{};
    // The chooser keeps a pointer to the row while it runs its own message loop; a copy does not
    // depend on what happens to Lignes meanwhile.
    const LigneCorrespondanceCahier copie = ligne;
    uint32_t cours = 0;
    if (ChoisirCoursCorrespondance(copie, ancien, cours)) AffecterNouveauCours(copie.AncienCours, cours);
}

void TFicheCorrespondanceCahierTexte::FormCloseQuery(bool& fermer) {
    fermer = true;
    if (ModalResult() == mrOk) {
        // Rows left without a new course lead Appliquer to delete their entries, so validating
        // asks for consent; a refusal keeps the dialog open with the choices made so far.
        const bool manque = std::any_of(Lignes.begin(), Lignes.end(), [](const LigneCorrespondanceCahier& l) { return !l.Entete && l.NouveauCours == 0; });
        if (manque && AfficherMessage(true, TraduireCle("EcnCorrespondanceCahierTexteConfirmeSuppression"), "", gmConfirmation, mbOui | mbNon) != mrYes)
            fermer = false;
        return;
    }
    // Leaving any other way just informs the user, and the dialog closes.
    AfficherMessage(true, TraduireCle("EcnCorrespondanceCahierTexteAnnulationImport"), "", gmInformation, mbOK);
}

// Writes the choices to the tables. An entry without a new course is deleted, one whose new course
// already has an entry in the same weeks may be merged into it, and the others change course.
void TFicheCorrespondanceCahierTexte::Appliquer() {
    // Pointers into Lignes, good as long as Lignes is left alone; it is cleared at the very end.
    std::vector<const LigneCorrespondanceCahier*> entrees;
    for (const LigneCorrespondanceCahier& l : Lignes)
        if (!l.Entete && !l.LigneAncienCours) entrees.push_back(&l);
    const auto avant = [](const LigneCorrespondanceCahier* a, const LigneCorrespondanceCahier* b) {
        return std::tie(a->Cahier, a->AncienCours, a->NouveauCours) < std::tie(b->Cahier, b->AncienCours, b->NouveauCours);
    };
    // The order by entry number gives a fixed sequence, and the position in it later tells whether
    // an entry has already been handled.
    std::sort(entrees.begin(), entrees.end(), avant);
    TTableStockage* t = T_CahiersCCT();
    for (size_t i = 0; i < entrees.size(); ++i) {
        const LigneCorrespondanceCahier& l = *entrees[i];
        TPositionSauvee garde(t);
        const auto e = LireEnregistrement<CahierDeTexte>(l.Cahier);
        // An entry that can no longer be read is passed over.
        if (!e || !StockageAllerAuRecord(t, l.Cahier)) continue;
        if (l.NouveauCours == 0) {
            SupprimerCahierDeTexte();
            continue;
        }
        uint32_t cible = 0;
        {
            // The search moves the table to the entry found; the inner guard brings it back as
            // soon as the number is known.
            TPositionSauvee gardeCible(t);
            if (CahierDeTexteExiste(l.NouveauCours, e->Semaines)) cible = CahierDeTexteNumeroCourant();
        }
        if (cible && cible != l.Cahier) {
            // an entry still to re-attach is merged into only once its own row has gone by
            const auto sienne = std::find_if(entrees.begin(), entrees.end(), [&](const LigneCorrespondanceCahier* x) { return x->Cahier == cible; });
            // Merging is allowed when the target is not among the rows or stands before this one.
            // With entries 4 and 9, entry 9 may be merged into 4, since 0 < 1; entry 4 is not
            // merged into 9, and simply changes course.
            if (sienne == entrees.end() || size_t(sienne - entrees.begin()) < i) {
                FusionnerCahierDeTexte(l.Cahier, cible);
                continue;
            }
        }
        // The change of course applies to the current record, so the table is set on this entry
        // once more.
        StockageAllerAuRecord(t, l.Cahier);
        ModifierCoursCahierDeTexte(l.NouveauCours);
    }
    // The rows describe entries that have now moved or gone, so they are not kept.
    Lignes.clear();
    Affichees.clear();
}

void TFicheCorrespondanceCahierTexte::DeclarerColonnes() {
    TVyxSortedStringList* liste = ListeCorrespondanceCDT;
    liste->SupprimerColonnes();
    struct Col {
        const char* nom;
        int largeur;
        int groupe;
        const char* cle;
    };
    // groupe indexes kGroupes and also decides what a cell shows: 1 the entry, 2 the old course, 3
    // the new course.
    static const Col kColonnes[] = {
        {"TitreCDT", 97, 1, "EcnInternetInfosDiversesTitre"},
        {"CategorieCDT", 60, 1, "EcnSecondeSelectionCategorie"},
        {"ContenuCDT", 36, 1, "TvlAffBilanAnnuelCont"},
        {"TravailCDT", 50, 1, "EcnCorrespondanceCahierTexteTitreTravail"},
        {"ClasseAncienCours", 80, 2, "TvlConstClasse"},
        {"PlaceAncienCours", 80, 2, "TvlConstPlace"},
        {"DureeAncienCours", 38, 2, "TvlConstDuree"},
        {"StatutAncienCours", 80, 2, "TvlConstStatut"},
        {"SalleAncienCours", 60, 2, "TvlConstSalle"},
        {"ClasseNouveauCours", 88, 3, "TvlConstClasse"},
        {"MatiereNouveauCours", 80, 3, "TvlConstMatiere"},
        {"PlaceNouveauCours", 80, 3, "TvlConstPlace"},
        {"DureeNouveauCours", 38, 3, "TvlConstDuree"},
    };
    // The empty first text lets the group numbers, which start at 1, index the table directly.
    static const char* const kGroupes[] = {"", "EcnCorrespondanceCahierTexteTitreDescriptionCahiersTexte",
                                           "EcnCorrespondanceCahierTexteTitreAncienCours", "EcnCorrespondanceCahierTexteTitreNouveauCours"};
    const QImage fleche = ImageFlecheCCT();
    for (const Col& col : kColonnes) {
        const std::string nom = col.nom;
        const auto titre = [col](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState) {
            TCanvas& c = l->Canvas();
            c.Brush.Color = l->FixedColor();
            c.FillRect(r);
            c.Font.SetColor(clBlack);
            c.Font.SetStyle(fsBold);
            TRect t = r;
            // the upper row's title spans its group's columns
            if (row == 0) {
                auto* sl = static_cast<TVyxStringList*>(l);
                // Widens the rectangle to the merged cell. The position is looked up by name
                // because the column may have been moved.
                sl->EtendreCelluleFusionnee(col.nom, sl->LirePositionAfficheeColonne(sl->LireNumeroColonne(col.nom)), 0, t);
                c.FillRect(t);
            }
            DessinerTexteCentreMultiligne(c, t, TraduireCle(row == 0 ? kGroupes[col.groupe] : col.cle), true);
        };
        // The row is looked up at each drawing, so the functions stay right after folding, sorting
        // or a new choice. They capture this, and the list that holds them belongs to the dialog.
        const auto cellule = [this, nom, col, fleche](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
            TCanvas& c = l->Canvas();
            const bool choisie = etat & gdSelected;
            const LigneCorrespondanceCahier* ligne = LigneDeRang(row);
            c.Font.SetStyle(0);
            c.Font.SetColor(clBlack);
            // Reached on the spare row that the grid keeps when the list is empty.
            if (!ligne) {
                c.Brush.Color = clWhite;
                c.FillRect(r);
                return;
            }
            if (ligne->Entete) {
                c.Brush.Color = choisie ? clBlack : kOrangeCCT;
                c.FillRect(r);
                c.Font.SetStyle(fsBold);
                c.Font.SetColor(choisie ? clWhite : clBlack);
                // Each cell of a heading draws the full text from the first column's left edge, so
                // the heading stays whole whichever cell is repainted.
                TRect tout = r;
                TRect premiere;
                l->RectangleCellule(0, row, premiere);
                tout.Left = premiere.Left;
                tout.Right = premiere.Left + static_cast<TVyxStringList*>(l)->CalculerLargeurTotale();
                DessinerTexteCellule(c, tout, 4, 0, ligne->Professeurs + " - " + LireLibelleMatiere(ligne->Matiere), kFormatCCT);
                return;
            }
            const bool nouveau = col.groupe == 3;
            // Selection comes first; then the new-course cells of an old course's row take the
            // list's own color, setting apart the cells that open the chooser from the gray ones.
            c.Brush.Color = choisie ? clNavy : (nouveau && ligne->LigneAncienCours) ? l->Color() : kGrisCCT;
            c.FillRect(r);
            if (choisie) c.Font.SetColor(clWhite);
            const auto a = Anciens.AnciensCours.find(ligne->AncienCours);
            const Cours ancien = a != Anciens.AnciensCours.end() ? a->second : Cours{};
            std::string t;
            if (col.groupe == 1 && ligne->LigneAncienCours) {
                // the four description cells drawn as one
                TRect premiere, quatrieme;
                // Displayed positions count from 1 and RectangleCellule from 0, hence the - 1
                // below.
                const int p1 = static_cast<TVyxStringList*>(l)->LirePositionAfficheeColonne(static_cast<TVyxStringList*>(l)->LireNumeroColonne("TitreCDT"));
                const int p4 = static_cast<TVyxStringList*>(l)->LirePositionAfficheeColonne(static_cast<TVyxStringList*>(l)->LireNumeroColonne("TravailCDT"));
                l->RectangleCellule(p1 - 1, row, premiere);
                l->RectangleCellule(p4 - 1, row, quatrieme);
                TRect tout = r;
                // The current cell is included in the span, since moved columns may put it outside
                // the two outer ones.
                tout.Left = std::min(premiere.Left, r.Left);
                tout.Right = std::max(quatrieme.Right, r.Right);
                c.FillRect(tout);
                const int n = NombreCahiersDe(ligne->AncienCours);
                int x = tout.Left + 2;
                // The arrow appears when there are entries to unfold, and the text is shifted by
                // its width plus 10.
                if (n > 0) {
                    // Made once and kept, as the navy arrow would not show on the navy of a
                    // selected row.
                    static const QImage blanche = ImageFlecheCCT(Qt::white);
                    c.Draw(x, tout.Top + (tout.Height() - fleche.height()) / 2, choisie ? blanche : fleche);
                    x += fleche.width() + 10;
                }
                TRect texte = tout;
                texte.Left = x;
                DessinerTexteCellule(c, texte, 0, 0,
                                     std::to_string(n) + " " + TraduireCle(n == 1 ? "EcnCorrespondanceCahierTexteCahierLie" : "EcnCorrespondanceCahierTexteCahiersLies"),
                                     kFormatCCT);
                return;
            }
            if (col.groupe == 1) {
                const auto e = LireEnregistrement<CahierDeTexte>(ligne->Cahier);
                // An entry that has gone leaves the cell with its background alone.
                if (!e) return;
                if (nom == "TitreCDT") {
                    c.Font.SetStyle(fsItalic);
                    t = e->Titre.Texte();
                } else if (nom == "CategorieCDT") {
                    if (e->Categorie) t = LireLibelleCategorieCahierDeTexte(e->Categorie);
                } else if (nom == "ContenuCDT") {
                    if (e->Contenu) {
                        // Content is signaled by a picture instead of its text, so this branch
                        // returns before the common text drawing.
                        static const QImage page = ImagePageCCT();
                        c.Draw(r.Left + (r.Width() - page.width()) / 2, r.Top + (r.Height() - page.height()) / 2, page);
                    }
                    return;
                } else if (nom == "TravailCDT") {
                    t = std::to_string(CahierDeTexteCompterTravaux(ligne->Cahier));
                }
            } else if (col.groupe == 2) {
                if (nom == "ClasseAncienCours") t = NomClasseOuGroupe(ancien.Classe, ancien.Groupe);
                else if (nom == "PlaceAncienCours") t = TexteSeance(ancien, *ligne);
                else if (nom == "DureeAncienCours") t = DureeCCT(ancien.Duree);
                else if (nom == "StatutAncienCours") {
                    // Status 0 leaves the cell empty here, where the chooser shows a dash.
                    if (ancien.Statut) CoursLibelleStatut(ancien.Statut, t);
                } else if (nom == "SalleAncienCours") t = ancien.Salle.Texte();
            } else {
                // Read at each drawing: a chosen course that has since gone is shown as not
                // chosen.
                const auto k = ligne->NouveauCours ? LireEnregistrement<Cours>(ligne->NouveauCours) : std::nullopt;
                if (!k) {
                    if (ligne->LigneAncienCours && nom == "ClasseNouveauCours") {
                        c.Font.SetStyle(fsItalic);
                        c.Font.SetColor(choisie ? clWhite : clNavy);
                        TRect tout = r;
                        // The invitation runs over the four new-course columns, 88 + 80 + 80 + 38
                        // = 286; this sum must follow the widths declared in kColonnes.
                        tout.Right = r.Left + 88 + 80 + 80 + 38;
                        DessinerTexteCellule(c, tout, 2, 0, TraduireCle("EcnCorrespondanceCahierTexteTitreAjouterUnCours"), kFormatCCT);
                    }
                    return;
                }
                if (nom == "ClasseNouveauCours") t = NomClasseOuGroupe(k->Classe, k->Groupe);
                else if (nom == "MatiereNouveauCours") t = LireLibelleMatiere(k->Matiere);
                else if (nom == "PlaceNouveauCours") t = TexteSeance(*k, *ligne);
                else if (nom == "DureeNouveauCours") t = DureeCCT(k->Duree);
            }
            DessinerTexteCellule(c, r, 2, 0, t, kFormatCCT);
        };
        // Called for a click or for Enter on a cell. It reacts on an old course's row only: a
        // new-course cell opens the chooser, and the title cell folds or unfolds the entries.
        const auto edition = [this, col](TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
            // The cell is not edited in place, so the list is told not to go on.
            continuer = false;
            LigneCorrespondanceCahier* ligne = LigneDeRang(row);
            if (!ligne || !ligne->LigneAncienCours) return;
            if (col.groupe == 3) ChoisirNouveauCours(*ligne);
            else if (std::string(col.nom) == "TitreCDT") BasculerAncienCours(*ligne);
        };
        liste->AjouterColonne(nom, col.largeur, titre, nullptr, cellule, edition, "");
        // Columns that share a group number are merged in the upper title row.
        liste->Liste->FusionnerCellule(nom, col.groupe, 0);
    }
    auto* l = liste->Liste;
    // A grid must have more rows than fixed rows, so a third row is made before the two title rows
    // are fixed.
    if (l->RowCount() <= kLignesTitreCCT) l->SetRowCount(kLignesTitreCCT + 1);
    l->SetFixedRows(kLignesTitreCCT);
    // The lower title row is 2 * 19 + 1 = 39 high, leaving room for titles on two lines.
    l->EcrireHauteurLigne(1, 2 * kHauteurLigneCCT + 1);
}

// True means that the matter is settled, including when there was nothing to re-attach; false
// means that the dialog was cancelled or destroyed, and no choice was written.
bool AssocierCahiersDeTexteAuxNouveauxCours(const std::vector<uint32_t>& cahiers, const AnciensCoursCahiers& anciens) {
    if (cahiers.empty() || !T_CahiersCCT()) return true;
    if (FicheCorrespondanceCahierTexte) {
        // A dialog kept from an earlier call is taken off the register before it is deleted, so
        // the register does not keep a dangling pointer.
        DesinscrireFicheOuverte(FicheCorrespondanceCahierTexte);
        delete FicheCorrespondanceCahierTexte;
        FicheCorrespondanceCahierTexte = nullptr;
    }
    auto* f = new TFicheCorrespondanceCahierTexte(anciens);
    FicheCorrespondanceCahierTexte = f;
    f->ConstruireLignes(cahiers);
    // Reached when none of the entries could be read. The hidden dialog stays in the global
    // pointer, to be deleted by the next call or at the end.
    if (f->Lignes.empty()) return true;
    f->ActualiserListe();
    // Clears the result before showing, so that FormCloseQuery judges this session's button alone.
    f->SetModalResult(mrNone);
    f->PlaceOnShow();
    const int resultat = f->ShowModal();
    // Lets pending events run, such as repainting what the dialog covered, before the tables are
    // written.
    QApplication::processEvents();
    // If the dialog was destroyed while events ran, the global pointer no longer equals f, and f
    // must not be touched.
    if (FicheCorrespondanceCahierTexte != f) return false;
    if (resultat == mrOk) f->Appliquer();
    // The dialog is not deleted here; it is registered again and remains available through the
    // global pointer.
    InscrireFicheOuverte(f, &FicheCorrespondanceCahierTexte);
    return resultat == mrOk;
}

void InitialiserCorrespondanceCahierTexte() {
    // Ties the filling function to the kind; without it the chooser would have no rows to show.
    InscrireGenreSelection(kGenreCoursCorrespondant, {RemplirCoursCorrespondants, nullptr});
}

void FinaliserCorrespondanceCahierTexte() {
    // The kind is withdrawn first, then a dialog still kept is taken off the register and deleted.
    DesinscrireGenreSelection(kGenreCoursCorrespondant);
    if (!FicheCorrespondanceCahierTexte) return;
    DesinscrireFicheOuverte(FicheCorrespondanceCahierTexte);
    delete FicheCorrespondanceCahierTexte;
    FicheCorrespondanceCahierTexte = nullptr;
}

} // namespace tvl
