// The notebook recap's screen: its docking as the chooser's view 2, its refresh and layout, the
// list's cells and their opening and closing, the period and the weeks, and the options dialog.
#include "homework/FicheRecapitulatifCahierDeTexte.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclPanel.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/Couleurs.h"
#include "foundation/DateHeure.h"
#include "platform/windows/CodePages.h"
#include "tables/temps/PlacesHoraires.h"
#include "homework/CahierDeTexte.h"
#include "homework/EcranCahierRecapFamille.h"
#include "homework/ListeDesMatieresRecap.h"
#include "homework/ListesRecapCahier.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "homework/SaisieCahier.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/ResourceModules.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/FiltresVieScolaire.h"

namespace tvl {

// The class or group on screen, as a groups flag and a number that is 0 when the list has no rows.
// PoserCible rewrites it from the docked list, and the refresh compares it before and after to
// detect a change of class or group.
CibleRecapCahierDeTexte CibleRecapCDT;

using namespace vcl;

namespace {

// These names are the keys that tie everything to a column: its declaration, its drawing, its
// width, and the tests deciding what a click or a mouse move does there.
constexpr char kColDeployer[] = "ColDeployerListe", kColContenu[] = "ColContenuCDT", kColTravail[] = "ColTravailAFaire",
               kColVide[] = "ColVide";
// These two columns keep their width at every window size; the layout subtracts them before giving
// the content column what remains.
constexpr int kLargeurDeployer = 13, kLargeurVide = 13;

// State shared by the docking, the form's handlers and the options dialog. Finalisation resets it
// as a whole.
struct EtatRecapCahier : EtatEcranRecapCdT<TFicheRecapitulatifCahierDeTexte> {
    // The options dialog outlives its closing: it is deleted when the next one opens or at
    // finalisation.
    TFicheParamAffRecapitulatifCahierDeTexte* Parametres = nullptr;
    // set while the recap chooses in the classes or groups list itself
    bool EnChoixListe = false;
};
EtatRecapCahier etatRecap;

// The screen's rows.
TLignesEcranRecapCdT<LigneRecapCahierDeTexte> lignesRecap;

// Positions count from 1 while grid rows include the fixed ones, so callers pass row - FixedRows +
// 1: with one fixed row, grid row 1 is position 1. The drawing and mouse handlers test the result
// for null before using it.
LigneRecapCahierDeTexte* LigneEcranRecap(uint32_t position) { return lignesRecap.A(position); }

// The size classes' list fonts, row heights, content and work widths (narrowest to widest).
struct MesureClasse {
    int Police, HauteurLigne, LargeurContenu, LargeurTravail;
};
// Indexed directly by the size class, so the order and the number of entries must match the
// classes that ClasseTailleRecapCdT returns, 0 to 5. Class 2, for instance, gives font 8, rows of
// 17, a content of 740 and a work column of 320.
constexpr MesureClasse kMesures[] = {{7, 15, 560, 250}, {7, 16, 640, 290}, {8, 17, 740, 320}, {8, 18, 840, 340},
                                     {8, 19, 1000, 365}, {9, 20, 1010, 365}};

MesureClasse MesureCourante() { return kMesures[ClasseTailleRecapCdT()]; }

int VueListe(const TFicheRecapitulatifCahierDeTexte& f) { return f.Groupes() ? kVueRessourceGroupes : kVueRessourceClasses; }

// The cast gives null when the view has no list or one of another type, which is why the callers
// test it.
TVyxCustomList* ListeRessource(int vue) { return dynamic_cast<TVyxCustomList*>(SelectionRessources[vue].Liste); }

TFicheListeRessources* FicheListe(int vue) { return vue == kVueRessourceGroupes ? FicheListeGroupes() : FicheListeClasses(); }

// The docked list has rows; without a list in the window, the table has records.
bool ListeRessourceAvecLignes(int vue) {
    // The sources are tried in order and the first one present decides, even when it is empty. A
    // grid holding nothing but its fixed rows counts as empty: RowCount 1 with FixedRows 1 gives
    // false.
    if (TFicheListeRessources* f = FicheListe(vue)) return f->Liste->count() > 0;
    if (TVyxCustomList* l = ListeRessource(vue)) return l->RowCount() > l->FixedRows();
    const TUniteTable& u = vue == kVueRessourceGroupes ? UniteGroupes() : UniteClasses();
    return u.Table() && u.Compter() > 0;
}

// The recap shows one class or group at a time, so choosing a list turns multiple selection off
// there, and undocking turns it back on for both lists. Whichever kinds of list exist are changed,
// and the grid's other option bits are kept.
void MultiSelection(int vue, bool avec) {
    if (TFicheListeRessources* f = FicheListe(vue))
        f->Liste->setSelectionMode(avec ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    if (TVyxCustomList* l = ListeRessource(vue)) {
        const TVyxOptions o = l->VyxOptions();
        l->SetVyxOptions(avec ? TVyxOptions(o | AvecMultiSelec) : TVyxOptions(o & ~AvecMultiSelec));
    }
}

// When the resources have no such bitmap, a drawing routine is registered under the name and the
// picture is loaded again through it. The direction is captured by value, so the routine doesn't
// depend on this call's variables still existing.
QImage Fleche(const char* nom, bool haut) {
    QImage image = LoadResource(nom, TResourceType::Bitmap);
    if (!image.isNull()) return image;
    RegisterResource(nom, TResourceType::Bitmap, [haut] {
        QImage img(11, 11, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setBrush(QColor(0, 0, 0));
        p.setPen(Qt::NoPen);
        // Both triangles have a base from x 1 to 9 and their tip at x 5. The up arrow has its base
        // at y 8 and its tip at y 2; the down arrow is its mirror image.
        const QPoint h[3] = {{1, 8}, {9, 8}, {5, 2}}, b[3] = {{1, 2}, {9, 2}, {5, 8}};
        p.drawPolygon(haut ? h : b, 3);
        return img;
    });
    return LoadResource(nom, TResourceType::Bitmap);
}

// The settings button's picture: three sliders, unless the resources hold one.
QImage ImageParametres() {
    QImage image = LoadResource("AFFPARAM", TResourceType::Bitmap);
    if (!image.isNull()) return image;
    image = QImage(14, 14, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    for (int k = 0; k < 3; ++k) {
        // The lines fall at y 2, 7 and 12, and the handles start at x 3, 6 and 9, so that each
        // slider appears set to a different value.
        const int y = 2 + 5 * k;
        p.setPen(QColor(60, 60, 60));
        p.drawLine(1, y, 12, y);
        p.fillRect(QRect(3 + 3 * k, y - 2, 3, 5), QColor(40, 90, 170));
    }
    return image;
}

// The teachers of the one selected subject's courses held in the period there, each once.
std::string ProfesseursDeLaMatiere(uint32_t matiere) {
    // The vector keeps the teachers in the order the courses are met, and the set beside it
    // rejects repeats. Building the text from the set alone would order the names by record
    // number.
    std::vector<uint32_t> profs;
    std::set<uint32_t> vus;
    const ActionCours action = [&] {
        const Cours& c = CoursCourant();
        // Other subjects' courses and those with the kCoursPermanence status contribute no
        // teacher.
        if (c.Matiere != matiere || c.Statut == kCoursPermanence) return false;
        for (uint32_t p : ListerProfesseursDuCours(CoursNumeroCourant()))
            if (vus.insert(p).second) profs.push_back(p);
        return false;
    };
    // The walk uses the recap's own period and the same groups option as the rest of the screen. A
    // group looks at its own courses, a class at its own plus its groups' when the option is set,
    // otherwise at its own alone.
    const double de = PeriodeRecapCDT.Dates.Debut, a = PeriodeRecapCDT.Dates.Fin;
    if (CibleRecapCDT.Groupes) ParcourirCoursDeGroupeEntreDates(CibleRecapCDT.Numero, action, false, de, a);
    else if (OptionsRecapCDT.CoursEnGroupe) ParcourirCoursDeClasseEtGroupes(CibleRecapCDT.Numero, action, false, de, a);
    else ParcourirCoursDeClasseEntreDates(CibleRecapCDT.Numero, action, false, de, a);
    // Each name brings its separator in front, so the text can directly follow the class name: two
    // teachers give " - A - B", and no course gives an empty text.
    std::string t;
    for (uint32_t p : profs) t += " - " + FormaterNomPrenomProfesseur(p, false, true);
    return t;
}

// The values are matched to the fields by position, so their order matters: for each message the
// class key comes first, then the group key.
constexpr ClesTitreRecapCdT kClesTitreRecap{"EcnAffRecapitulatifCahierDeTexteAucunEnseignementClasse",
                                            "EcnAffRecapitulatifCahierDeTexteAucunEnseignementGroupe",
                                            "EcnAffRecapitulatifCahierDeTexteSelectionnezClasse",
                                            "EcnAffRecapitulatifCahierDeTexteSelectionnezGroupe",
                                            "EcnAffCahierTexteTitrePourClasse",
                                            "EcnAffCahierTexteTitrePourGroupe"};

void PoserTitre(TFicheRecapitulatifCahierDeTexte& f) {
    // one subject chosen: its teachers after the class's (group's) name, for whoever is not one of them
    const auto suite = [] {
        return MatieresSelectionneesRecap.Nombre == 1 && !ModeEnseignant() ? ProfesseursDeLaMatiere(MatieresSelectionneesRecap[1]) : std::string();
    };
    PoserTitreListeRecapCdT(f.Titre, TitreListeRecapCdT(kClesTitreRecap, ListeRessourceAvecLignes(VueListe(f)), f.Groupes(), CibleRecapCDT.Numero, suite));
}

void PoserBoutonDeploiement(TFicheRecapitulatifCahierDeTexte& f) {
    // The arrow and the hint both announce what the next press will do: with the entries unfolded,
    // the arrow points up and the hint speaks of folding.
    f.BtnDeploiement->SetGlyph(OptionsRecapCDT.Deploye ? f.FlecheHaut : f.FlecheBas);
    f.BtnDeploiement->SetHint(TraduireCle(OptionsRecapCDT.Deploye ? "EcnAffRecapitulatifCahierDeTextePasDeployerCahier"
                                                                  : "EcnAffRecapitulatifCahierDeTexteDeployerCahier"));
}

// Every row's height from its lines; the first visible row kept.
void PoserHauteurs(TFicheRecapitulatifCahierDeTexte& f) {
    TVyxStringList* l = f.ListeRecap;
    // The first visible row is read before the heights change and restored only if it still
    // exists. After a refresh that shrinks the list from 60 rows to 12, a former top row of 40 is
    // dropped.
    const int premiere = l->TopRow();
    // The callback dereferences the row without a test, so the positions asked for must stay
    // between 1 and the row count given here.
    PoserHauteursRecapCdT(l, NombreLignesRecapCahierDeTexte(), 0, 3, [](uint32_t i) { return LigneEcranRecap(i)->LignesCourantes; });
    if (premiere >= l->FixedRows() && premiere < l->RowCount()) l->EcrirePremiereLigneVisible(premiere);
}

// ---- cells

int AbscisseListe(TVyxStringList* l, int col, const TRect& r) {
    // Gives the x, seen from this cell, at which a text starting at the list's left edge begins: a
    // cell drawn at 638 whose column lies at 638 gives 2. Each cell of a band thus draws the same
    // label from the same origin, clipped to itself, and the pieces join into one text across the
    // columns. The displayed column names count from 1, hence col + 1.
    return r.Left - l->LireAbscisseColonneNommee(l->LireNomColonneAffichee(col + 1)) + 2;
}

void DessinerBande(TVyxStringList* l, int col, TRect& r, TColor fond, TColor texte, int decalage, const std::string& libelle) {
    TCanvas& c = l->Canvas();
    c.Brush.Color = fond;
    c.FillRect(r);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(texte);
    // Transparent text keeps the band's colour behind the letters. It is switched off again
    // afterwards because the same canvas serves the other cells.
    c.TransparentText = true;
    c.TextOutClipped(r, AbscisseListe(l, col, r) + decalage, r.Top + 2, libelle);
    c.TransparentText = false;
}

void DessinerSeparation(TCanvas& c, const TRect& r, TColor couleur) {
    // The strip is 4 pixels high and ends 2 above the cell's bottom: with a bottom at 40 it covers
    // 34 to 38. The text area of a cell stops at Bottom - 6, where the strip starts, so neither
    // covers the other.
    TRect s{r.Left, r.Bottom - 6, r.Right, r.Bottom - 2};
    c.Brush.Color = couleur;
    c.FillRect(s);
}

// The row's kind is decided before the column: heading and course rows are painted as one band
// whatever the column, and the column matters only for entry rows. A grid row without a record is
// left unpainted here.
void DessinerCellule(TFicheRecapitulatifCahierDeTexte& f, const std::string& colonne, int col, int row, TRect& r) {
    TVyxStringList* l = f.ListeRecap;
    const LigneRecapCahierDeTexte* trouvee = LigneEcranRecap(uint32_t(row - l->FixedRows() + 1));
    if (!trouvee) return;
    const LigneRecapCahierDeTexte& ligne = *trouvee;
    TCanvas& c = l->Canvas();
    // The canvas keeps the style and colour of the cell drawn before, such as the white bold of a
    // heading, so both are reset first.
    c.Font.SetStyle(0);
    c.Font.SetColor(clBlack);
    if (ligne.GenreEntete != kEnteteRecapAucun)
        return DessinerBande(l, col, r, TColor(kCouleurOngletCahierDeTexte), clWhite, 2, LibelleTitreLigneRecap(ligne));
    // The label is shifted by the width of the folding column, which lines it up with the entries'
    // content below. The subject's name depends on whether several subjects are selected and on
    // the sort.
    if (ligne.LigneCours)
        return DessinerBande(l, col, r, f.CouleurClaire, clBlack, l->LireLargeurColonneNommee(kColDeployer) + 2,
                             LibelleCoursLigneRecap(ligne, MatieresSelectionneesRecap.Nombre > 1, OptionsRecapCDT.TriParMatiere));
    if (colonne == kColDeployer || colonne == kColVide) {
        c.Brush.Color = f.CouleurClaire;
        c.FillRect(r);
        // An entry of fewer than two lines when unfolded gets no arrow, as there is hardly
        // anything to fold.
        if (colonne == kColDeployer && ligne.LignesDeployees >= 2) c.Draw(r.Left + 2, r.Top + 4, ligne.Deploye ? f.FlecheHaut : f.FlecheBas);
        return;
    }
    c.Brush.Color = clWhite;
    c.FillRect(r);
    TRect t{r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 6};
    if (colonne == kColContenu) {
        // A row without an entry number stands for a course whose notebook was not filled in: it
        // shows one line in italic and has neither title nor content to read.
        if (ligne.Cahier == 0) {
            std::string texte;
            LireTexteCahierNonRempli(texte);
            c.Font.SetStyle(fsItalic);
            c.DrawText(texte, t, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        } else {
            const std::string titre = TitreCahierLigneRecap(ligne);
            const std::string categorie = CategorieLigneRecap(ligne);
            // An untitled entry is recognised by comparing its title with the translated
            // placeholder, so the comparison holds only while both come from the same translation
            // key.
            c.Font.SetStyle(titre == TraduireCle("TvlAffRecapitulatifCahierDeTexteSansTitre") ? fsBold | fsItalic : fsBold);
            TRect tt = t;
            tt.Right = std::max(tt.Left + 1, r.Right - c.TextWidth(categorie) - 15);
            // DrawText returns the height of the wrapped title, and the content starts just below
            // it: a title of 28 pixels moves the content down by 28.
            const int h = c.DrawText(titre, tt, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
            const std::string contenu = ContenuLigneRecap(ligne);
            if (ligne.Deploye && !contenu.empty()) {
                c.Font.SetStyle(0);
                TRect tc{t.Left, t.Top + h, t.Right, t.Bottom};
                c.DrawText(contenu, tc, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
            }
        }
        // The vertical line separates the content from the work, so it is dropped when the work
        // column is hidden.
        if (OptionsRecapCDT.AfficherTravail) {
            c.Pen.Color = clSilver;
            c.MoveTo(r.Right - 1, r.Top);
            c.LineTo(r.Right - 1, r.Bottom);
        }
    } else if (colonne == kColTravail && ligne.Cahier != 0) {
        if (ligne.Deploye) {
            // the two genre headings in italic, the works in normal style
            const std::string apprendre = TraduireCle("TvlTravailAFaireGenreAApprendre"), faire = TraduireCle("TvlTravailAFaireGenreAFaire");
            const std::string travaux = TravauxLigneRecap(ligne, "\n");
            int y = t.Top;
            // Cuts the text at its line breaks. For "A\nBC", of size 4, the pieces start at 0 and
            // 2, then debut becomes 5 and the loop ends. The search result is capped at the size,
            // so the last piece needs no closing line break. Lines below the cell's bottom are not
            // drawn.
            for (size_t debut = 0; debut <= travaux.size() && y < t.Bottom;) {
                const size_t fin = std::min(travaux.find('\n', debut), travaux.size());
                const std::string texte = travaux.substr(debut, fin - debut);
                c.Font.SetStyle(texte == apprendre || texte == faire ? fsItalic : 0);
                TRect z{t.Left, y, t.Right, t.Bottom};
                // A wrapped line moves the next one down by its real height, and an empty or short
                // one by at least a default row, so lines never overlap.
                y += std::max(c.DrawText(texte, z, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX), l->DefaultRowHeight());
                debut = fin + 1;
            }
        } else {
            // When folded, the cell names just the genres of the work, on a single line.
            c.Font.SetStyle(fsItalic);
            c.DrawText(GenresTravauxLigneRecap(ligne), t, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    DessinerSeparation(c, r, f.CouleurClaire);
}

// Two columns share one title: folding with content, work with the empty one. Each cell computes
// the rectangle of the whole pair and draws the same centred text clipped to its own part, so the
// title runs across the inner border.
void DessinerTitreColonne(TFicheRecapitulatifCahierDeTexte& f, const std::string& colonne, TRect& r) {
    TVyxStringList* l = f.ListeRecap;
    TCanvas& c = l->Canvas();
    c.Brush.Color = l->FixedColor();
    c.FillRect(r);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    const bool contenu = colonne == kColDeployer || colonne == kColContenu;
    TRect t = r;
    if (contenu) {
        // The left edge is brought back to the start of the pair. With widths 13 and 625 and the
        // content cell at 13, the pair runs from 0 to 638, exactly what the folding cell at 0
        // computes.
        t.Left = r.Left - (colonne == kColContenu ? l->LireLargeurColonneNommee(kColDeployer) : 0);
        t.Right = t.Left + l->LireLargeurColonneNommee(kColDeployer) + l->LireLargeurColonneNommee(kColContenu);
    } else {
        t.Left = r.Left - (colonne == kColVide ? l->LireLargeurColonneNommee(kColTravail) : 0);
        t.Right = t.Left + l->LireLargeurColonneNommee(kColTravail) + l->LireLargeurColonneNommee(kColVide);
    }
    // With a single subject selected its name replaces the general content title. The selection is
    // numbered from 1.
    const std::string texte = contenu ? (MatieresSelectionneesRecap.Nombre == 1 ? LireLibelleMatiere(MatieresSelectionneesRecap[1])
                                                                                : TraduireCle("EcnAffRecapitulatifCahierDeTexteContenu"))
                                      : TraduireCle("EcnAffRecapitulatifCahierDeTexteTravailPersonnel");
    c.TransparentText = true;
    // Centred in the pair, but never closer than 2 pixels to its left edge: a pair of 638 and a
    // text of 138 leave 250 on each side.
    c.TextOutClipped(r, t.Left + std::max(2, (t.Width() - c.TextWidth(texte)) / 2), r.Top + 2, texte);
    c.TransparentText = false;
    if (OptionsRecapCDT.AfficherTravail) {
        c.Pen.Color = clSilver;
        if (colonne == kColContenu) {
            c.MoveTo(r.Right - 1, r.Top);
            c.LineTo(r.Right - 1, r.Bottom);
        }
        c.MoveTo(r.Left, r.Bottom - 1);
        c.LineTo(r.Right, r.Bottom - 1);
    }
}

// ---- docking

// The class or group of the docked list, which the build and the picker read.
void PoserCible(const TFicheRecapitulatifCahierDeTexte& f) {
    const int vue = VueListe(f);
    // An empty list gives 0 whatever the remembered selection holds, so a class selected earlier
    // is not shown against a list that no longer has rows.
    CibleRecapCDT = {f.Groupes(), ListeRessourceAvecLignes(vue) ? SelectionRessources[vue].Element() : 0u};
}

// Another class or group chosen in the list refreshes the current view, as the window's refresh does.
void SuivreListes() {
    // The flag is passed as a function so that it is read when a change happens, not fixed at the
    // value it has on docking.
    SuivreListesRecapCahier([] { return etatRecap.EnChoixListe; });
}

void RendreListes() { RendreListesRecapCahier(); }

// Built during static initialisation from etatRecap, which therefore has to stay declared above
// it: objects of one source file are initialised in the order of their definitions.
TEcranAncre<TFicheRecapitulatifCahierDeTexte> ecranRecap = [] {
    using F = TFicheRecapitulatifCahierDeTexte;
    TEcranAncre<F> e = AncreEcranRecapCdT<F>(etatRecap, [] { ActualiserRecapCahierDeTexte(false); }, DisposerRecapCahierDeTexte,
        LibererTableRecapCahierDeTexte);
    // The order matters here: the list is docked and its selection settled first, then the period,
    // then the target, because the subject picker needs both the target and the dates. The lists
    // are followed last, after the docking has made its own choices in them.
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        // a group's course to show opens the groups
        const uint32_t cours = OptionsRecapCDT.CoursAAfficher;
        uint32_t groupe = 0;
        if (cours != 0)
            if (const auto c = LireEnregistrement<Cours>(cours)) groupe = c->Groupe;
        // Setting the index from code does not emit activated, the signal the form listens to, so
        // the handler is called by hand just after. If the course has no group or its record can't
        // be read, the combo keeps its choice.
        if (groupe != 0) f.CBChoixListeClasseGroupe->setCurrentIndex(1);
        f.CBChoixListeClasseGroupeChange();
        if (groupe != 0) {
            // The group is selected after the list is docked, since docking may cut an existing
            // selection down to its first item and would otherwise replace this one.
            SelectionRessources[kVueRessourceGroupes].Remplacer(groupe);
            if (TFicheListeRessources* l = FicheListeGroupes()) {
                l->Selectionner({groupe});
                if (QListWidgetItem* item = l->Liste->currentItem()) l->Liste->scrollToItem(item, QAbstractItemView::PositionAtTop);
            }
        }
        // The form is looked up each time the period asks for its domain, and null is returned
        // when there is none. A new period forgets the course to show and refills the subjects, as
        // the courses held depend on the dates.
        AfficherPeriodeRecapCdT(
            etatRecap.EnPeriode, etatRecap.RafraichissementsPeriode, f.PanelDates,
            [] { return etatRecap.Fiche ? etatRecap.Fiche->ObjetDomaine : nullptr; },
            [] {
                OptionsRecapCDT.CoursAAfficher = 0;
                ActualiserRecapCahierDeTexte(true);
            });
        PoserCible(f);
        AfficherListeMatieres(f.PanelListeMatiere, CibleRecapCDT, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin, OptionsRecapCDT);
        SuivreListes();
    };
    e.SurRetirer = [](F& f) {
        RendreListes();
        DeselectionnerVueRessource();
        RetirerListeMatieres();
        RendreBoutonsRecapCdT(etatRecap.Boutons, etatRecap.ParentBoutons, f.PanelTitre);
        RetirerPanelPeriodeAbsence();
        // Both lists get multiple selection back, not just the current one, since the user may
        // have switched between classes and groups while the screen was docked.
        MultiSelection(kVueRessourceClasses, true);
        MultiSelection(kVueRessourceGroupes, true);
    };
    return e;
}();

bool AfficheAncre() { return etatRecap.Affiche; }

} // namespace

// ---------------------------------------------------------------- the form

TFicheRecapitulatifCahierDeTexte::TFicheRecapitulatifCahierDeTexte() {
    FormeEcranRecapCdT forme{.Nom = "FicheRecapitulatifCahierDeTexte",
                             .Fond = "PanelAffRecapitulatifCahierDeTexte",
                             .Contenu = "PanelCahierTexte",
                             .Liste = "ListeRecap",
                             .LargeurLibelle = 400,
                             .ChoixListe = true,
                             .Couleur = TColor(kCouleurOngletCahierDeTexte)};
    // The two hooks create this screen's own panels and buttons inside the common frame. They must
    // have run by the time Batir returns, because the code below uses PanelListeMatiere and
    // BtnParam at once.
    forme.SousListeClasse = [this](TVyxPanel* fond) { PanelListeMatiere = PanneauPlat(fond, "PanelListeMatiere", TAlign::alNone); };
    forme.TitreContenu = [this](TVyxPanel* contenu) {
        Titre = PanneauPlat(contenu, "Titre", TAlign::alTop);
        Titre->SetHeight(24);
        Titre->SetAlignment(TAlignment::taLeftJustify);
        Titre->Font().SetStyle(fsBold);
        BtnDeploiement = vcl::Child<TVyxSpeedButton>(Titre, "BtnDeploiement");
        BtnDeploiement->SetBounds(2, 2, 20, 20);
        BtnParam = vcl::Child<TVyxSpeedButton>(Titre, "BtnParam");
        BtnParam->SetBounds(24, 2, 20, 20);
    };
    Batir(forme, [this] { DomaineModifie(); });
    PanelAffRecapitulatifCahierDeTexte = Fond;
    PanelCahierTexte = Contenu;
    ListeRecap = Liste;
    ListeRecap->SetVyxOptions(AvecModification);
    ListeRecap->ShowHint = true;

    // creation
    FlecheHaut = Fleche("DBFLECHEHAUT", true);
    FlecheBas = Fleche("DBFLECHEBAS", false);
    BtnParam->SetGlyph(ImageParametres());
    BtnParam->SetHint(TraduireCle("EcnParamAffRecapitulatifCahierDeTexteTitre"));
    LabelTitreAffichage->SetCaption(TraduireCle("EcnAffRecapitulatifCahierDeTexteTitre"));
    CouleurClaire = EclaircirCouleur(TColor(kCouleurOngletCahierDeTexte), 100);
    // The picker is hidden for a connected teacher whose consultation authorisation reads 0 and
    // who teaches a single subject, there being nothing to choose. The layout reads the same flag
    // to place the class list and to skip the picker's panel.
    ListeMatieresVisible = !(ModeEnseignant() && AutorisationProfConsulterCahierTexte(ProfesseurConnecte) == 0 &&
                             ProfesseurEnseigneUneSeuleMatiere(ProfesseurConnecte));
    static_cast<QWidget*>(PanelListeMatiere)->setVisible(ListeMatieresVisible);
    CBChoixListeClasseGroupe->setCurrentIndex(0);
    // activated fires on the user's choice only, so setCurrentIndex from code causes no refresh
    // here.
    QObject::connect(CBChoixListeClasseGroupe, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        CBChoixListeClasseGroupeChange();
        ActualiserRecapCahierDeTexte(true);
    });
    DeclarerColonnes();

    BtnDeploiement->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { BtnDeploiementMouseDown(); };
    BtnParam->OnClick = [this](TObject*) { BtnParamClick(); };
    SuivreLignesRecapCdT(ListeRecap, AllerALigneRecapCahierDeTexte);
    // the list keeps no selection
    ListeRecap->SurSelection = [this](TObject*) {
        // The selection is emptied as soon as it is made, and the repaint removes its mark.
        ListeRecap->ViderSelection();
        ListeRecap->Invalidate();
    };
    ListeRecap->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
        if (b != TMouseButton::mbLeft) return;
        const TListCoord c = ListeRecap->CelluleSousSouris(x, y);
        ListeClic(c.X, c.Y);
    };
    ListeRecap->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { ListeMouseMove(x, y); };
    // entering the lists or the period forgets the course to show
    for (QWidget* w : {static_cast<QWidget*>(PanelListeClasse), static_cast<QWidget*>(PanelListeMatiere), static_cast<QWidget*>(PanelDates)})
        w->installEventFilter(this);
}

bool TFicheRecapitulatifCahierDeTexte::eventFilter(QObject* o, QEvent* e) {
    // The event is only observed: it still goes to the base class, so the panels behave as usual.
    if (e->type() == QEvent::Enter) OptionsRecapCDT.CoursAAfficher = 0;
    return vcl::TForm::eventFilter(o, e);
}

void TFicheRecapitulatifCahierDeTexte::DeclarerColonnes() {
    // The widths of the content and work columns are starting values that the layout overwrites.
    // The last callback opens the entry from those two columns; the two narrow ones are left to
    // the folding clicks.
    DeclarerColonnesRecapCdT(
        ListeRecap, {{kColDeployer, kLargeurDeployer}, {kColContenu, 625}, {kColTravail, 365}, {kColVide, kLargeurVide}},
        [this](const std::string& colonne, int, int, TRect& r) { DessinerTitreColonne(*this, colonne, r); },
        [this](const std::string& colonne, int col, int row, TRect& r) { DessinerCellule(*this, colonne, col, row, r); },
        [this](const std::string& colonne, int row) {
            if (colonne != kColDeployer && colonne != kColVide) OuvrirSaisieLigneRecap(row);
        });
}

void TFicheRecapitulatifCahierDeTexte::CBChoixListeClasseGroupeChange() {
    const int vue = VueListe(*this);
    SelectionnerVueRessource(vue, PanelDetailListe, 0);
    TSelectionRessource& s = SelectionRessources[vue];
    // Several classes may be selected when the list arrives, and the recap keeps the first: 12, 15
    // and 20 leave 12. The flag is raised around the change so that the list's follower can tell
    // it from a choice by the user. The reduction comes before the list is put in single
    // selection.
    if (s.Nombre() > 1) {
        const uint32_t premier = s.Premier();
        etatRecap.EnChoixListe = true;
        if (TFicheListeRessources* l = FicheListe(vue)) l->Selectionner({premier});
        etatRecap.EnChoixListe = false;
        s.Remplacer(premier);
    }
    MultiSelection(vue, false);
    OptionsRecapCDT.CoursAAfficher = 0;
}

// Folds or unfolds every entry without building the rows again: each row already holds its line
// count for both states, so switching means copying one of them and setting the heights again. The
// option also stays set for later builds.
void TFicheRecapitulatifCahierDeTexte::BtnDeploiementMouseDown() {
    OptionsRecapCDT.Deploye = !OptionsRecapCDT.Deploye;
    if (std::vector<LigneRecapCahierDeTexte>* lignes = lignesRecap.Table())
        for (LigneRecapCahierDeTexte& l : *lignes) {
            // Headings, course rows and courses without an entry have nothing to unfold and keep
            // their line count.
            if (l.LigneCours || l.GenreEntete != kEnteteRecapAucun || l.Cahier == 0) continue;
            l.Deploye = OptionsRecapCDT.Deploye ? 1 : 0;
            l.LignesCourantes = l.Deploye ? l.LignesDeployees : l.LignesRepliees;
        }
    PoserHauteurs(*this);
    DisposerRecapCahierDeTexte();
    PoserBoutonDeploiement(*this);
    ListeRecap->Invalidate();
}

void TFicheRecapitulatifCahierDeTexte::BtnParamClick() {
    if (OuvrirParametresRecapCahierDeTexte()) ActualiserRecapCahierDeTexte(true);
}

// Folds or unfolds one entry and leaves the general option as it is. On a course row any column
// works; on an entry row just the two narrow ones do, as the others open the entry.
void TFicheRecapitulatifCahierDeTexte::ListeClic(int col, int row) {
    TVyxStringList* l = ListeRecap;
    if (row < l->FixedRows() || row >= l->RowCount() || col < 0) return;
    uint32_t position = uint32_t(row - l->FixedRows() + 1);
    const LigneRecapCahierDeTexte* ligne = LigneEcranRecap(position);
    if (!ligne) return;
    const std::string colonne = l->LireNomColonneAffichee(col + 1);
    if (ligne->GenreEntete != kEnteteRecapAucun) return;
    // A course row acts on the row after it: a click at position 4 toggles position 5. That row
    // may not exist, may be another course or may have no entry, hence the second test below.
    if (ligne->LigneCours) ++position;
    else if (colonne != kColDeployer && colonne != kColVide) return;
    LigneRecapCahierDeTexte* e = LigneEcranRecap(position);
    if (!e || e->LigneCours || e->Cahier == 0) return;
    e->Deploye = e->Deploye ? 0 : 1;
    e->LignesCourantes = e->Deploye ? e->LignesDeployees : e->LignesRepliees;
    PoserHauteurs(*this);
    DisposerRecapCahierDeTexte();
    l->Invalidate();
}

void TFicheRecapitulatifCahierDeTexte::ListeMouseMove(int x, int y) {
    TVyxStringList* l = ListeRecap;
    const TListCoord c = l->CelluleSousSouris(x, y);
    // Both start at their neutral values and are applied at the end in every case, so leaving a
    // course row clears its hint and leaving an entry restores the default cursor.
    std::string hint;
    TCursor curseur = crDefault;
    const LigneRecapCahierDeTexte* sous = c.Y >= l->FixedRows() && c.Y < l->RowCount() ? LigneEcranRecap(uint32_t(c.Y - l->FixedRows() + 1)) : nullptr;
    if (sous) {
        const LigneRecapCahierDeTexte& ligne = *sous;
        const std::string colonne = l->LireNomColonneAffichee(c.X + 1);
        if (ligne.LigneCours) hint = InfoCoursLigneRecap(ligne);
        else if (ligne.GenreEntete == kEnteteRecapAucun && (colonne == kColContenu || colonne == kColTravail)) curseur = 1;
    }
    l->SetCursor(curseur);
    l->SetHint(hint);
}

void TFicheRecapitulatifCahierDeTexte::OuvrirSaisieLigneRecap(int row) {
    TVyxStringList* l = ListeRecap;
    const LigneRecapCahierDeTexte* trouvee = LigneEcranRecap(uint32_t(row - l->FixedRows() + 1));
    if (!trouvee) return;
    // Copied rather than referenced, so the values stay valid if changing the tab below rebuilds
    // or frees the rows.
    const LigneRecapCahierDeTexte ligne = *trouvee;
    if (ligne.LigneCours || ligne.GenreEntete != kEnteteRecapAucun) return;
    // The entry's own course takes precedence over the row's; if the entry's record can't be read,
    // the row's course is kept.
    uint32_t cours = ligne.Cours;
    if (ligne.Cahier != 0)
        if (const auto e = LireEnregistrement<CahierDeTexte>(ligne.Cahier)) cours = e->Cours;
    OptionsRecapCDT.CoursAAfficher = cours;
    // The course and date are stored before the tab is changed, so that the entry page can find
    // them when it opens.
    EtatSaisieCahier& etat = EtatCahier();
    etat.CoursAfficheParProfesseur = cours;
    etat.DateAfficheeCahier = ligne.Date;
    // A user who is not a connected teacher, or a teacher who gives this course, goes to the page
    // per teacher, with the teacher selected first. A teacher looking at a colleague's course goes
    // to the page per class instead.
    if (!ModeEnseignant() || EstProfesseurDuCoursDonne(ProfesseurConnecte, cours)) {
        SelectionRessources[kVueRessourceProfesseurs].Remplacer(ModeEnseignant() ? ProfesseurConnecte : LirePremierProfesseurCours(cours));
        SelectionnerOnglet(kOngletCahierDeTexte, kPageCahierSaisie, true);
    } else {
        etat.CoursAfficheParClasse = cours;
        SelectionnerOnglet(kOngletCahierDeTexte, kPageCahierSaisieParClasse, true);
    }
}

void TFicheRecapitulatifCahierDeTexte::DomaineModifie() {
    // Nothing is done until the domain can be read. The refresh then depends on
    // PrendreSemainesRecap accepting the new weeks, and it refills the subjects because they
    // follow the period.
    if (!ObjetDomaine->LireDomaine(1)) return;
    OptionsRecapCDT.CoursAAfficher = 0;
    if (PrendreSemainesRecap(*ObjetDomaine, etatRecap.RafraichissementsPeriode)) ActualiserRecapCahierDeTexte(true);
}

// ---------------------------------------------------------------- the options dialog

TFicheParamAffRecapitulatifCahierDeTexte::TFicheParamAffRecapitulatifCahierDeTexte() {
    setObjectName("FicheParamAffRecapitulatifCahierDeTexte");
    SetCaption(TraduireCle("EcnParamAffRecapitulatifCahierDeTexteTitre"));
    resize(360, 330);
    auto titre = [this](const char* cle, int y) {
        TLabel* l = vcl::Child<TLabel>(this, cle);
        l->SetBounds(10, y, 330, 16);
        l->Font().SetStyle(fsBold);
        l->SetCaption(TraduireCle(cle));
    };
    auto boite = [this](const char* nom, const char* cle, int x, int y) {
        TCheckBox* b = vcl::Child<TCheckBox>(this, nom);
        b->SetBounds(x, y, 320, 20);
        // The day boxes pass no key: their captions depend on the first day of the week and are
        // set further down.
        if (cle) b->SetCaption(TraduireCle(cle));
        return b;
    };
    titre("EcnParamAffRecapitulatifCahierDeTexteAfficher", 8);
    CBTAF = boite("CBTAF", "EcnParamAffRecapitulatifCahierDeTexteTravailPersonnelAEffectuer", 20, 26);
    CBCDTRempli = boite("CBCDTRempli", "EcnParamAffRecapitulatifCahierDeTexteUniquementCahierRempli", 20, 48);
    titre("EcnParamAffRecapitulatifCahierDeTexteCours", 76);
    CBCoursEnGroupe = boite("CBCoursEnGroupe", "EcnParamAffRecapitulatifCahierDeTexteCoursEnGroupe", 20, 94);
    RBDate = vcl::Child<QRadioButton>(this, "RBDate");
    RBDate->setGeometry(20, 116, 150, 20);
    RBDate->setText(win::ToQString(TraduireCle("EcnParamAffRecapitulatifCahierDeTexteTrierParDate")));
    RBMatiere = vcl::Child<QRadioButton>(this, "RBMatiere");
    RBMatiere->setGeometry(180, 116, 160, 20);
    RBMatiere->setText(win::ToQString(TraduireCle("EcnParamAffRecapitulatifCahierDeTexteTrierParMatiere")));
    titre("EcnParamAffRecapitulatifCahierDeTexteJoursAPrendreEnCompte", 144);
    // Four boxes in the first row and three in the second: k = 5 lands at x 20 + 82 = 102 and y
    // 164 + 22 = 186.
    for (int k = 0; k < 7; ++k) CBJ[k] = boite(("CBJ" + std::to_string(k + 1)).c_str(), nullptr, 20 + (k % 4) * 82, 164 + (k / 4) * 22);
    BtnFermer = vcl::Child<TButton>(this, "BtnFermer");
    BtnFermer->SetBounds(250, 290, 90, 26);
    BtnFermer->SetCaption(TraduireCle("TvlConstFermer"));

    // While this is set the click handlers return at once, so filling the controls can't count as
    // a change by the user.
    enRemplissage_ = true;
    CBTAF->SetChecked(OptionsRecapCDT.AfficherTravail);
    // The box means the opposite of the option: ticked, it also shows the courses without an
    // entry. The click handler reverses it in the same way, and the two must stay in step.
    CBCDTRempli->SetChecked(!OptionsRecapCDT.UniquementRemplis);
    CBCoursEnGroupe->SetChecked(OptionsRecapCDT.CoursEnGroupe);
    // Sorting by subject makes no sense with a single one, so the choice is disabled and the
    // option itself is set back to sorting by date.
    if (MatieresSelectionneesRecap.Nombre == 1) {
        RBMatiere->setEnabled(false);
        OptionsRecapCDT.TriParMatiere = false;
    }
    (OptionsRecapCDT.TriParMatiere ? RBMatiere : RBDate)->setChecked(true);
    const int premier = ConvertirNumeroJourEnIndice(PremierJourSemaineGrille());
    for (int k = 0; k < 7; ++k) {
        // The boxes follow the displayed week while the options are indexed by day: with a first
        // day of 6, the boxes hold days 6, 0, 1 and so on up to 5.
        const int jour = (premier + k) % 7;
        CBJ[k]->SetCaption(Reglages().NomsLongsJours[ConvertirIndiceEnNumeroJour(jour) - 1]);
        // The day travels with its box, since a box's rank is not its day; the handler below reads
        // it to write the right option.
        CBJ[k]->setProperty("jour", jour);
        if (EstJourOuvre(jour)) {
            CBJ[k]->setEnabled(true);
            CBJ[k]->SetChecked(OptionsRecapCDT.Jours[size_t(jour)]);
        } else {
            // A day that is not worked is hidden and also removed from the options, so a value
            // left from earlier can't keep it in the recap.
            CBJ[k]->setVisible(false);
            CBJ[k]->setEnabled(false);
            CBJ[k]->SetChecked(false);
            OptionsRecapCDT.Jours[size_t(jour)] = false;
        }
    }
    enRemplissage_ = false;

    // Wraps every option's handler so that the guard and the Modifie mark are applied in the same
    // way; the option is written after the mark.
    auto clic = [this](auto&& f) {
        return [this, f] {
            if (enRemplissage_) return;
            Modifie = true;
            f();
        };
    };
    QObject::connect(CBTAF, &QCheckBox::clicked, this, clic([this] { OptionsRecapCDT.AfficherTravail = CBTAF->Checked(); }));
    QObject::connect(CBCDTRempli, &QCheckBox::clicked, this, clic([this] { OptionsRecapCDT.UniquementRemplis = !CBCDTRempli->Checked(); }));
    QObject::connect(CBCoursEnGroupe, &QCheckBox::clicked, this, clic([this] { OptionsRecapCDT.CoursEnGroupe = CBCoursEnGroupe->Checked(); }));
    QObject::connect(RBDate, &QRadioButton::clicked, this, clic([] { OptionsRecapCDT.TriParMatiere = false; }));
    QObject::connect(RBMatiere, &QRadioButton::clicked, this, clic([] { OptionsRecapCDT.TriParMatiere = true; }));
    for (int k = 0; k < 7; ++k)
        QObject::connect(CBJ[k], &QCheckBox::clicked, this, clic([this] {
                             // Any day's click rewrites all seven options from the boxes, hidden
                             // ones included, which stay unticked.
                             for (int i = 0; i < 7; ++i) OptionsRecapCDT.Jours[size_t(CBJ[i]->property("jour").toInt())] = CBJ[i]->Checked();
                         }));
    QObject::connect(BtnFermer, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); Close(); });
}

bool OuvrirParametresRecapCahierDeTexte() {
    // When this returns true the dialog is not opened, and false tells the caller there is nothing
    // to refresh.
    if (TerminerSaisieEnCoursPourClic()) return false;
    if (etatRecap.Parametres) {
        TFicheParamAffRecapitulatifCahierDeTexte* ancienne = etatRecap.Parametres;
        // The shared pointer is cleared and the form unregistered before the deletion, so neither
        // still refers to the old dialog once it is destroyed.
        etatRecap.Parametres = nullptr;
        DesinscrireFicheOuverte(ancienne);
        delete ancienne;
    }
    auto* f = new TFicheParamAffRecapitulatifCahierDeTexte();
    etatRecap.Parametres = f;
    // ShowModal returns once the dialog is closed, so Modifie is final when it is read on the next
    // line.
    f->ShowModal();
    const bool modifie = f->Modifie;
    InscrireFicheOuverte(f, [f] {
        // The pointer is cleared only if it still designates this dialog; a newer one is left
        // alone.
        if (etatRecap.Parametres == f) etatRecap.Parametres = nullptr;
    });
    return modifie;
}

TFicheParamAffRecapitulatifCahierDeTexte* FicheParamAffRecapitulatifCahierDeTexte() { return etatRecap.Parametres; }

// ---------------------------------------------------------------- the view's routines

void AfficherRecapCahierDeTexte(QWidget* hote) { ecranRecap.Afficher(hote, 0); }

void RetirerRecapCahierDeTexte() { ecranRecap.Retirer(); }

void ActualiserRecapCahierDeTexte(bool remplirMatieres) {
    TFicheRecapitulatifCahierDeTexte* f = etatRecap.Fiche;
    // Does nothing while the screen is not docked, so the period, picker and combo callbacks can
    // call it without checking.
    if (!etatRecap.Affiche || !f) return;
    // The old target is copied before PoserCible overwrites it, as this is the only way to notice
    // the change.
    const CibleRecapCahierDeTexte avant = CibleRecapCDT;
    PoserCible(*f);
    // another class or group: the picker lists its subjects
    if (avant.Groupes != CibleRecapCDT.Groupes || avant.Numero != CibleRecapCDT.Numero) remplirMatieres = true;
    // The picker is refilled before the rows are built, because the request for the rows reads the
    // subjects selected in it. The title and the heights come after, as they depend on the new
    // rows.
    if (remplirMatieres) RemplirListeMatieres(CibleRecapCDT, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin, OptionsRecapCDT);
    lignesRecap.Prendre(LignesRecapCahierDeTexte(DemandeRecapDeLEcran()));
    f->ListeRecap->AfficherColonneNommee(kColTravail, OptionsRecapCDT.AfficherTravail);
    PoserHauteurs(*f);
    PoserTitre(*f);
    DisposerRecapCahierDeTexte();
    PoserBoutonDeploiement(*f);
    f->ListeRecap->Invalidate();
}

void DisposerRecapCahierDeTexte() {
    TFicheRecapitulatifCahierDeTexte* f = etatRecap.Fiche;
    QWidget* hote = ecranRecap.Hote();
    if (!etatRecap.Affiche || !f || !hote) return;
    const MesureClasse m = MesureCourante();
    TVyxStringList* l = f->ListeRecap;
    // Places the common parts of the screen and returns the room left; the rest of the routine
    // divides it between the picker, the buttons and the columns.
    const PlaceEcranRecapCdT place = PlacerEcranRecapCdT(*f, hote, m.Police, m.HauteurLigne, m.LargeurContenu - 7, 200, f->ListeMatieresVisible);
    const int largeurContenu = place.LargeurPanel, hauteurContenu = place.HauteurPanel, gauche = place.Gauche;
    // The picker takes the lower half of the left side. Its height is what remains after the
    // division, so an odd height loses nothing: 401 gives a top offset of 200 and a height of 201.
    if (f->ListeMatieresVisible) f->PanelListeMatiere->SetBounds(0, place.Haut + hauteurContenu / 2, gauche, hauteurContenu - hauteurContenu / 2);
    // The buttons are placed from the title's right edge, replacing the bounds given at creation:
    // a width of 800 puts them at 776 and 754.
    f->BtnParam->SetBounds(largeurContenu - 24, 2, 20, 20);
    f->BtnDeploiement->SetBounds(largeurContenu - 46, 2, 20, 20);
    // The heights are set before the scrollbar is measured, since they decide whether the rows
    // overflow the list.
    PoserHauteurs(*f);
    const int travail = OptionsRecapCDT.AfficherTravail ? m.LargeurTravail : 0;
    l->EcrireLargeurColonneNommee(kColTravail, travail);
    const int ascenseur = AscenseurRecapCdT(l);
    // What the other columns and the margins leave, with a floor of 50. A width of 800 with a work
    // column of 320 and no scrollbar gives 800 - 13 - 13 - 320 - 4 - 5 = 445.
    const int contenu = std::max(50, largeurContenu - kLargeurDeployer - kLargeurVide - travail - 4 - ascenseur - 5);
    l->EcrireLargeurColonneNommee(kColContenu, contenu);
    // Publishes the widths and the font outside the screen. The work width is at least 20 here,
    // even when the column is hidden and its real width is 0.
    MesuresRecapCDT = {contenu, std::max(20, travail), m.Police};
    DisposerListeMatieres(gauche, hauteurContenu - hauteurContenu / 2);
    // The docked list is resized along with the screen if its view has registered a routine for
    // that; an empty one is skipped.
    if (const auto& r = RegistreCoquille().VueRessource(VueListe(*f)).Redimensionner) r();
}

bool RecapCahierDeTexteAffiche() { return etatRecap.Affiche; }

DemandeRecapCahierDeTexte DemandeRecapDeLEcran() {
    std::vector<uint32_t> matieres;
    // The selection is numbered from 1, unlike the vector it fills. With nothing selected the
    // request carries an empty list.
    for (uint32_t i = 1; i <= MatieresSelectionneesRecap.Nombre; ++i) matieres.push_back(MatieresSelectionneesRecap[i]);
    return DemandeRecapCahierDeTexteCourante(CibleRecapCDT, matieres);
}

const std::vector<LigneRecapCahierDeTexte>* TableRecapCahierDeTexte() { return lignesRecap.Table(); }

void LibererTableRecapCahierDeTexte() { lignesRecap.Liberer(); }

uint32_t NombreLignesRecapCahierDeTexte() { return lignesRecap.Nombre(); }

bool AllerALigneRecapCahierDeTexte(uint32_t position) { return lignesRecap.Aller(position); }

const LigneRecapCahierDeTexte& LigneRecapCourante() { return lignesRecap.Courante(); }

std::vector<MatiereListeRecap> ListerMatieresRecap(double debut, double fin) { return ListerMatieresRecap(CibleRecapCDT, debut, fin, OptionsRecapCDT); }

// Returns null when the screen is not docked, even if the form still exists.
TFicheRecapitulatifCahierDeTexte* FicheRecapitulatifCahierDeTexte() { return etatRecap.Affiche ? etatRecap.Fiche : nullptr; }

void DefinirBoutonsChoixRecapCahier(QWidget* boutons) { etatRecap.Boutons = boutons; }

void InitialiserFicheRecapitulatifCahierDeTexte() {
    // its period is not an absence period
    InscrireEcranHorsAbsences(AfficheAncre);
    // Passes false because the change comes from the picker itself: refilling it in answer to its
    // own selection is not asked for.
    DefinirSuiteSelectionMatieres([] { ActualiserRecapCahierDeTexte(false); });
    CibleRecapCDT = {};
}

void FinaliserFicheRecapitulatifCahierDeTexte() {
    // Undocking comes first, while etatRecap still holds the form and the chooser's buttons that
    // it uses. The dialog is then deleted before the reset wipes the pointer to it, and the rows
    // and the target are cleared last.
    ecranRecap.Retirer();
    ecranRecap.Finaliser();
    delete etatRecap.Parametres;
    etatRecap = {};
    LibererTableRecapCahierDeTexte();
    CibleRecapCDT = {};
}

} // namespace tvl
