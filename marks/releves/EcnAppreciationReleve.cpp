/*
 * Shows the transcript appraisals of one service for the pupils of the chosen classes or groups,
 * and lets them be typed, assigned to several pupils, spell-checked, copied and pasted. Actualiser
 * builds the rows into one shared table and the list draws straight from that table's current row.
 * The edits write to the appraisal records, then have the changed rows wrapped and measured again.
 * The column measure must be set before the rows are built, as the wrapping routine reads it. The
 * selected pupils are kept in a list shared with other screens, which the page both reads and
 * rewrites.
 */
#include "marks/releves/EcnAppreciationReleve.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <optional>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "marks/releves/EcnAffSaisieReleve.h"
#include "marks/saisie/EcnLstService.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/NotesPourDonnees.h"
#include "tables/notes/ListeServices.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlAffAppreciationReleve.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlMaquetteReleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"

namespace tvl {

TFicheAppreciationReleve* FicheAppreciationReleve = nullptr;
// When set, it supplies the text that the assign button gives to the selected rows, and returning
// false cancels. When empty, the text is typed in place instead.
std::function<bool(std::string& texte)> ChoisirAppreciationAAffecter;

namespace {
// The single table behind the page. Its current row, Courante, is moved by the list while it
// draws, so code that needs a given row must go to it by rank first.
TableauAppreciationsReleve tableauEcnAppreciationReleve;
TableauAppreciationsReleve& Tableau() { return tableauEcnAppreciationReleve; }
} // namespace

TableauAppreciationsReleve& TableauAppreciationReleve() { return Tableau(); }
std::vector<LigneAppreciationReleve>& LignesAppreciationReleve() { return Tableau().Lignes; }

namespace {

// Counted in chars of the std::string, not in characters on screen. The editors receive it as
// their limit and the result is cut to it again before it is written.
constexpr int kLongueurAppreciationEcnAppreciationReleve = 255;
const vcl::TColor kGrisNonModifiable = vcl::TColor(226 | (226 << 8) | (226 << 16));
bool pageAfficheeEcnAppreciationReleve = false;
// What the copy command took, kept for later pastes. It is dropped when the page is left, so a
// paste needs a copy made during the same display of the page.
std::unique_ptr<TDataCopieAppreciation> copie;

// The appraisal column as the page last measured it, while the page wraps the rows.
struct ColonneEcnAppreciationReleve {
    int largeur;
    QFontMetrics mesure;
};
// Optional because QFontMetrics has no default constructor, and because its absence means that no
// page is measuring: the text is then left unwrapped.
std::optional<ColonneEcnAppreciationReleve> colonneEcnAppreciationReleve;

// Breaks a text into the lines that fit the measured column: first at the line feeds, then between
// words, putting as many words on a line as the width allows. It returns at least one line, even
// for an empty text. It is installed in NotesDonnees for the code that builds the rows.
std::vector<std::string> EnvelopperEcnAppreciationReleve(const std::string& texte) {
    if (!colonneEcnAppreciationReleve) return {texte};
    const int largeur = colonneEcnAppreciationReleve->largeur;
    const QFontMetrics& mesure = colonneEcnAppreciationReleve->mesure;
    std::vector<std::string> lignes;
    std::string courante;
    // Splits at the line feeds. The last push takes what follows the final one, so "a\n\nb" gives
    // "a", "" and "b", and an empty text gives one empty paragraph.
    for (const std::string& paragraphe : [&] {
             std::vector<std::string> v;
             size_t d = 0;
             for (size_t f; (f = texte.find('\n', d)) != std::string::npos; d = f + 1) v.push_back(texte.substr(d, f - d));
             v.push_back(texte.substr(d));
             return v;
         }()) {
        courante.clear();
        size_t i = 0;
        // The bound includes size() so that an empty paragraph and a trailing space still pass
        // through once; substr accepts a position equal to the length. For "ab " the last pass
        // starts at 3, finds an empty word and keeps the space.
        while (i <= paragraphe.size()) {
            const size_t fin = paragraphe.find(' ', i);
            const std::string mot = paragraphe.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
            const std::string essai = courante.empty() ? mot : courante + " " + mot;
            // A line is closed only if it already holds something, so a word wider than the column
            // stands alone and uncut. With a width of 100, words measuring 60 and 50 go on two
            // lines, as together they exceed it.
            if (!courante.empty() && mesure.horizontalAdvance(win::ToQString(essai)) > largeur) {
                lignes.push_back(courante);
                courante = mot;
            } else {
                courante = essai;
            }
            if (fin == std::string::npos) break;
            i = fin + 1;
        }
        // The line still open at the end of the paragraph. For an empty paragraph it is the blank
        // line that keeps the spacing typed by the user.
        lignes.push_back(courante);
    }
    return lignes;
}

QString TexteEcnAppreciationReleve(const char* cle) { return win::ToQString(TraduireCle(cle)); }
int ClasseLargeurEcnAppreciationReleve() { return DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4; }
// Pixels per line of text. Both the row heights and the drawing of the appraisal lines use it; if
// they differed, the last lines would be cut off.
int HauteurLigneTexteEcnAppreciationReleve() {
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : 4;
    return c <= 3 ? 14 : 16;
}
uint32_t PeriodeReleveEcnAppreciationReleve() { return AffichagePeriodes.PeriodeAffichee; }

// Takes a rank counted from 0, without the title row, so callers holding a grid row subtract the
// fixed rows first. Null when out of range. The pointer leads into the row vector and must not be
// kept once the rows are rebuilt.
LigneAppreciationReleve* LigneDeRangEcnAppreciationReleve(int rang) {
    auto& lignes = LignesAppreciationReleve();
    return rang >= 0 && size_t(rang) < lignes.size() ? &lignes[size_t(rang)] : nullptr;
}

// A class without transcript template shows the service appraisals.
bool ClasseMontreAppreciations(uint32_t classe) {
    const auto c = LireEnregistrement<Classe>(classe);
    // A class whose record cannot be read counts as showing no appraisals.
    if (!c) return false;
    if (c->MaquetteReleve == 0) return true;
    return ClasseAfficherAppreciationsReleve(classe) != 0;
}

// The classes the selection of the resource view shown stands for.
std::vector<uint32_t> ClassesChoisiesEcnAppreciationReleve(bool parGroupes, uint32_t service) {
    std::vector<uint32_t> classes;
    if (!parGroupes) {
        for (uint32_t c : SelectionRessources[kVueRessourceClasses].OrdreSelection()) classes.push_back(c);
        return classes;
    }
    // a group's rows lie in the classes of its service's parts; the service's class else
    if (const auto s = LireEnregistrement<Service>(service); s && s->Classe) classes.push_back(s->Classe);
    // Reads the rows already in the table, so for groups the answer is complete only after they
    // are built. A service of class 12 with rows in 12, 14 and 12 gives 12 and 14.
    for (const LigneAppreciationReleve& l : LignesAppreciationReleve())
        if (std::find(classes.begin(), classes.end(), l.Classe) == classes.end()) classes.push_back(l.Classe);
    return classes;
}

// The appraisal of a row written: replaced, deleted when empty, created when missing and not empty.
// False when a creation failed.
bool EcrireAppreciationEcnAppreciationReleve(const LigneAppreciationReleve& l, const std::string& texte) {
    // The search also sets the current appraisal, which the delete and modify calls below act on
    // without being given a key. Nothing that moves that position may come between them.
    if (AppreciationTrouver(l.Service, l.Eleve, kGenreReleve, l.Classe, PeriodeReleveEcnAppreciationReleve())) {
        if (texte.empty()) SupprimerAppreciation();
        else ModifierIntituleAppreciation(texte);
        return true;
    }
    // No appraisal and nothing to write: a success, and no empty record is created.
    if (texte.empty()) return true;
    return CreerAppreciation(l.Eleve, l.Classe, l.Service, kGenreReleve, PeriodeReleveEcnAppreciationReleve(), texte);
}

std::string TexteAppreciation(const LigneAppreciationReleve& l) {
    // A pupil without an appraisal reads as an empty text, the same as one whose appraisal is
    // blank.
    if (!AppreciationTrouver(l.Service, l.Eleve, kGenreReleve, l.Classe, PeriodeReleveEcnAppreciationReleve())) return {};
    std::string t;
    AppreciationTexteCourant(false, t);
    return t;
}

// Asked class by class, because the rows of a group can belong to several classes and one may be
// closed while another is open.
bool PeriodeClose(uint32_t classe) { return TesterClotureAppreciationsPeriodeClasse(PeriodeReleveEcnAppreciationReleve(), classe); }
void RefuserPeriodeClose() {
    QApplication::beep();
    AfficherMessage(true, TraduireCle("EcnAffAppreciationReleveSaisieImpossiblePeriodeCloturee"), "", gmSimple, mbOK);
}

} // namespace

// Builds the controls and wires the list to the shared table. The list keeps no text of its own:
// SurAccederAuPremier and SurAvancer move the table to the row about to be handled, and the cell
// routines read whatever row is current.
TFicheAppreciationReleve::TFicheAppreciationReleve() {
    setObjectName("FicheAppreciationReleve");
    PanelAppreciationReleve = vcl::Child<QWidget>(this, "PanelAppreciationReleve");
    PanelTitreAppreciationReleve = vcl::Child<QLabel>(PanelAppreciationReleve, "PanelTitreAppreciationReleve");
    PanelListe = vcl::Child<QWidget>(PanelAppreciationReleve, "PanelListe");
    ListeAppreciationReleve = vcl::Child<TVyxStringList>(PanelListe, "ListeAppreciationReleve");
    auto* l = ListeAppreciationReleve;
    l->SetColor(vcl::clWhite);
    l->SetFixedCols(0);
    l->SetRowCount(2);
    l->SetFixedRows(1);
    l->SetVyxOptions(AvecMultiSelec | AvecModification);
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goThumbTracking);
    l->SetScrollBars(TScrollStyle::ssBoth);

    auto titre = [](const char* cle) {
        // Keeps the pointer and not a copy of the key, so titre must be given string literals or
        // other text that lives as long as the list.
        return [cle](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            vcl::TCanvas& c = liste->Canvas();
            c.Font.SetColor(vcl::clBlack);
            c.Font.SetStyle(vcl::fsBold);
            DessinerTexteCellule(c, r, 2, 0, TraduireCle(cle), vcl::DT_CENTER | vcl::DT_VCENTER | vcl::DT_WORDBREAK);
        };
    };
    // the cell of the current row: grey when it may not be changed
    auto fond = [](TVyxCustomList* liste, TListVyxDrawState etat, bool griser) {
        vcl::TCanvas& c = liste->Canvas();
        const bool choisie = etat & gdSelected;
        // Selection wins over grey: a selected row is navy with white text whether or not it may
        // be changed.
        c.Brush.Color = choisie ? vcl::clNavy : griser ? kGrisNonModifiable : vcl::clWhite;
        c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
        c.Font.SetStyle(0);
    };
    // Makes a drawing routine from a function that supplies the text. That function runs at each
    // drawing, so the cell follows the table without being told of a change.
    auto cellule = [fond, this](std::function<std::string()> texte, bool eleve) {
        return [fond, texte, eleve, this](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState etat) {
            const LigneAppreciationReleve* ligne = LigneDeRangEcnAppreciationReleve(Tableau().Courante);
            if (!ligne) return;
            // with a main service chosen, the pupils' main rows are grey too
            bool griser = !ligne->Modifiable;
            // This concerns the name column alone, the one built with eleve true. It changes the
            // look and not the right to edit, which depends on Modifiable.
            if (eleve && ligne->EstServicePrincipal && Tableau().Entete.SousMatiere == 0 && ligne->DetailParSousService)
                griser = true;
            fond(liste, etat, griser);
            // The name on a sub-service row is drawn 2 pixels lower than on a main row.
            const int decalage = eleve && !ligne->EstServicePrincipal ? 2 : 0;
            vcl::TRect place = r;
            place.Top += decalage;
            DessinerTexteCellule(liste->Canvas(), place, 4, 0, texte(), vcl::DT_LEFT | vcl::DT_TOP);
            (void)this;
        };
    };
    // One column for two things: the pupil's name on a main row, the sub-subject on the rows of
    // sub-services.
    l->AjouterColonne("ColNomEleve", 120, titre("EcnAffAppreciationReleveEleve"), nullptr,
                      cellule([] {
                          const LigneAppreciationReleve* ligne = LigneDeRangEcnAppreciationReleve(Tableau().Courante);
                          return ligne && !ligne->EstServicePrincipal ? LireSousMatiereAppreciationReleve(Tableau())
                                                                      : LireNomEleveAppreciationReleve(Tableau());
                      }, true),
                      nullptr, "");
    l->AjouterColonne("ColNomClasse", 120, titre("TvlConstClasse"), nullptr,
                      cellule([] { return LireNomClasseAppreciationReleve(Tableau()); }, false), nullptr, "");
    l->AjouterColonne("ColNbDevoirs", 120, titre("EcnAffAppreciationReleveNbDevoirs"), nullptr,
                      cellule([] { return LireNotesAppreciationReleve(Tableau()); }, false), nullptr, "");
    l->AjouterColonne("ColMoyenneEleve", 50, titre("EcnAffAppreciationReleveMoyenneEleve"), nullptr,
                      cellule([] { return LireMoyenneAppreciationReleve(Tableau()); }, false), nullptr, "");
    l->AjouterColonne(
        "ColAffichageAppreciation", 100, titre("EcnAffApprecationReleveTitreAppreciation"), nullptr,
        [fond](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState etat) {
            const LigneAppreciationReleve* ligne = LigneDeRangEcnAppreciationReleve(Tableau().Courante);
            if (!ligne) return;
            fond(liste, etat, !ligne->Modifiable);
            liste->Canvas().FillRect(r);
            const int h = HauteurLigneTexteEcnAppreciationReleve();
            // Draws the lines prepared by the wrapping, without wrapping here. With a line height
            // of 16 they start 2, 18 and 34 pixels below the top of the cell. A line starting at
            // or past the bottom ends the loop, and one that straddles it is shortened.
            for (int i = 0; i < int(ligne->LignesTexte.size()); ++i) {
                vcl::TRect place = r;
                place.Top = r.Top + 2 + i * h;
                place.Bottom = std::min(r.Bottom, place.Top + h);
                if (place.Top >= r.Bottom) break;
                DessinerTexteCellule(liste->Canvas(), place, 4, 0, LireLigneAppreciationReleve(Tableau(), i), vcl::DT_LEFT | vcl::DT_TOP);
            }
        },
        [this](TVyxCustomList*, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
            // The header declares the key as a plain uint8_t, and a reference to it cannot bind to
            // the enum, so the value goes through a copy and back.
            uint8_t t = touche;
            EditerAppreciation(col, row, t, continuer);
            touche = TypeToucheDeValidation(t);
        },
        "");
    for (const char* nom : {"ColNomEleve", "ColNomClasse", "ColNbDevoirs", "ColMoyenneEleve"}) l->DefinirColonneNommeeEditable(nom, false);
    // Turns a grid row into a rank: with one title row, grid row 1 is rank 0.
    auto aller = [this](TListCoord c) { return AllerLigneAppreciationReleve(Tableau(), c.Y - ListeAppreciationReleve->FixedRows()); };
    l->SurAccederAuPremier = [aller](vcl::TObject*, TListCoord c) {
        aller(c);
        return false;
    };
    l->SurAvancer = [aller](vcl::TObject*, TListCoord c) {
        aller(c);
        return false;
    };
    // Drawing moves the table's current row, so the list can have the position saved and restored
    // around its own passes.
    l->SurSauverPointeurs = [](vcl::TObject*) { LignesAppreciationReleveSauverPosition(Tableau()); };
    l->SurRestaurerPointeurs = [](vcl::TObject*) { LignesAppreciationReleveRestaurerPosition(Tableau()); };
    l->SurSelection = [this](vcl::TObject*) { ListeAppreciationReleveSurSelection(); };
    // the next cell from the last column is the next row's appraisal; up and down move one row
    l->SurContinuerEdition = [](TVyxCustomList* liste, TListCoord, TypeToucheDeValidation touche, TListCoord& decalage) {
        if (touche == tvFlecheGauche || touche == tvFlecheDroite || touche == tvTabulationArriere) {
            decalage = {0, 0};
            return;
        }
        // From row 5, Enter, Tab or Down leads to row 6 and Up to row 4, in the same column. Other
        // keys leave the offset as it was received.
        if (touche == tvRetour || touche == tvTabulationAvant || touche == tvFlecheBas) decalage = {0, 1};
        else if (touche == tvFlecheHaut) decalage = {0, -1};
        (void)liste;
    };

    // no drop over the figures and the appraisal of a row that may not be changed
    l->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) {
        auto* liste = ListeAppreciationReleve;
        const TListCoord c = liste->CelluleSousSouris(x, y);
        const LigneAppreciationReleve* ligne = c.Y >= liste->FixedRows() ? LigneDeRangEcnAppreciationReleve(c.Y - liste->FixedRows()) : nullptr;
        // Cells are numbered from 0 and displayed columns from 1, hence the added 1. The same
        // shift is subtracted wherever a column's displayed position becomes a cell.
        const std::string colonne = c.X >= 0 ? liste->LireNomColonneAffichee(c.X + 1) : std::string();
        const bool interdit = ligne && !ligne->Modifiable &&
                              (colonne == "ColNbDevoirs" || colonne == "ColMoyenneEleve" || colonne == "ColAffichageAppreciation");
        liste->Client()->setCursor(interdit ? Qt::ForbiddenCursor : Qt::ArrowCursor);
    };

    BoutonAffectation = vcl::Child<QToolButton>(PanelListe, "BoutonAffectation");
    BoutonAffectation->setAutoRaise(true);
    BoutonAffectation->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    BoutonAffectation->resize(16, 16);
    BoutonAffectation->setCursor(Qt::PointingHandCursor);
    BoutonAffectation->setToolTip(TexteEcnAppreciationReleve("EcnAffAppreciationReleveAffecterUneApp"));
    QObject::connect(BoutonAffectation, &QToolButton::clicked, this, [this] { BoutonAffectationClick(); });

    // The three averages at the foot are built alike, so the table holds the addresses of the
    // members to fill along with the names and the title keys.
    const struct {
        QWidget** panneau;
        QLabel** libelle;
        QLabel** valeur;
        const char* nom;
        const char* cle;
    } moyennes[] = {{&PanelMoyenne, &Label1, &LabelMoyenne, "PanelMoyenne", "EcnAffAppreciationReleveMoyenneGenerale"},
                    {&PanelMoyenneInf, &Label2, &LabelMoyenneInf, "PanelMoyenneInf", "EcnAffAppreciationReleveMoyennePlusBasse"},
                    {&PanelMoyenneSup, &Label3, &LabelMoyenneSup, "PanelMoyenneSup", "EcnAffAppreciationReleveMoyennePlusHaute"}};
    for (const auto& m : moyennes) {
        *m.panneau = new QWidget(PanelAppreciationReleve);
        (*m.panneau)->setObjectName(m.nom);
        *m.libelle = new QLabel(TexteEcnAppreciationReleve(m.cle), *m.panneau);
        *m.valeur = new QLabel(*m.panneau);
        (*m.valeur)->setObjectName(QString(m.nom) + "Valeur");
    }
    // Hidden until the spell check lays it over a cell. It shares its parent with the list, so a
    // cell's rectangle needs only the list's own offset.
    AddictRichEditCorrecteur = vcl::Child<QTextEdit>(PanelListe, "AddictRichEditCorrecteur");
    AddictRichEditCorrecteur->hide();
}

TFicheAppreciationReleve::~TFicheAppreciationReleve() {
    // Tested against this so that destroying one form does not clear the pointer to another.
    if (FicheAppreciationReleve == this) FicheAppreciationReleve = nullptr;
}

void TFicheAppreciationReleve::DefinirHauteursLignes() {
    auto* l = ListeAppreciationReleve;
    const int h = HauteurLigneTexteEcnAppreciationReleve();
    // The title row has room for two lines of text, as the titles may wrap: 36 pixels with a line
    // height of 16.
    l->EcrireHauteurLigne(0, 2 * h + 4);
    const auto& lignes = LignesAppreciationReleve();
    // Reads the line counts, so it must follow whatever recounts them. With a line height of 16,
    // three lines give 52 pixels, and a row counted at 0 still gets 20.
    for (size_t i = 0; i < lignes.size(); ++i) l->EcrireHauteurLigne(int(i) + l->FixedRows(), std::max(1, lignes[i].NombreLignes) * h + 4);
}

// Rebuilds the page for the present selection. It first goes through the cases with nothing to
// show: no class, not exactly one service, a service inactive in the period, no class showing
// appraisals. Each frees the rows, hides the list and the averages and puts the reason in the
// title. Otherwise it builds the rows, sizes them and selects the pupils again.
void TFicheAppreciationReleve::Actualiser() {
    auto* l = ListeAppreciationReleve;
    const auto montrer = [this](bool oui) {
        PanelListe->setVisible(oui);
        for (QWidget* p : {PanelMoyenne, PanelMoyenneInf, PanelMoyenneSup}) p->setVisible(oui);
    };
    // Reset first so that the early returns leave it at 0. The copy and paste commands test it and
    // do nothing without a service.
    Service = 0;
    // Applies to the classes only; for groups the choice of a service decides what is shown.
    if (!ParGroupes && SelectionRessources[kVueRessourceClasses].Nombre() == 0) {
        LibererLignesAppreciationReleve(Tableau());
        montrer(false);
        PanelTitreAppreciationReleve->setText(TexteEcnAppreciationReleve("EcnAffAppreciationReleveSelectionnezUneClasse"));
        return;
    }
    const std::vector<uint32_t>& services = SelectionServices.Services;
    if (services.size() != 1) {
        LibererLignesAppreciationReleve(Tableau());
        montrer(false);
        if (services.empty()) {
            // With no service chosen, the title asks for one if a chosen class shows appraisals,
            // and says there are none otherwise. No rows exist at this point to tell the classes
            // of a group, so ParGroupes alone is enough for the request.
            bool montree = false;
            for (uint32_t c : ClassesChoisiesEcnAppreciationReleve(ParGroupes, 0)) montree = montree || ClasseMontreAppreciations(c);
            PanelTitreAppreciationReleve->setText(
                TexteEcnAppreciationReleve(montree || ParGroupes ? "EcnAffAppreciationReleveSelectionnezUnService" : "EcnAffAppreciationReleveSansAppreciations"));
        } else {
            PanelTitreAppreciationReleve->setText(QString::number(services.size()) + " " +
                                                  TexteEcnAppreciationReleve("EcnAffAppreciationReleveServiceSelectionnesPourImpression"));
        }
        return;
    }
    const uint32_t service = services.front();
    if (!ServiceActifPourPeriodeDe(service, PeriodeReleveEcnAppreciationReleve())) {
        LibererLignesAppreciationReleve(Tableau());
        montrer(false);
        std::string periode;
        RecupererNomPeriode(PeriodeReleveEcnAppreciationReleve(), periode);
        PanelTitreAppreciationReleve->setText(TexteEcnAppreciationReleve("EcnAffAppreciationReleveServiceNotationInactif") + " " + win::ToQString(periode));
        return;
    }
    // the rows, wrapped at the appraisal column's width
    colonneEcnAppreciationReleve = ColonneEcnAppreciationReleve{l->LireLargeurColonneNommee("ColAffichageAppreciation") - 8, QFontMetrics(l->font())};
    Tableau().Decoupage = DecoupageAppreciationReleve::ColonneDeLaPage;
    ConstruireLignesAppreciationReleve(Tableau(), ContexteCalculAffiche(), service,
                                       PeriodeReleveEcnAppreciationReleve(), false, ParGroupes);
    bool montree = false;
    // Placed after the building of the rows because, for groups, the classes are found in them.
    // One class that shows appraisals is enough to keep the page.
    for (uint32_t c : ClassesChoisiesEcnAppreciationReleve(ParGroupes, service)) montree = montree || ClasseMontreAppreciations(c);
    if (!montree) {
        LibererLignesAppreciationReleve(Tableau());
        montrer(false);
        PanelTitreAppreciationReleve->setText(TexteEcnAppreciationReleve("EcnAffAppreciationReleveSansAppreciations"));
        return;
    }
    Service = service;
    montrer(true);
    PanelMoyenne->setVisible(true);
    LabelMoyenne->setText(win::ToQString(LireMoyenneGeneraleAppreciationReleve(Tableau())));
    LabelMoyenneInf->setText(win::ToQString(LireMoyenneBasseAppreciationReleve(Tableau())));
    LabelMoyenneSup->setText(win::ToQString(LireMoyenneHauteAppreciationReleve(Tableau())));
    // The class is worth a column only for groups, whose pupils may come from several classes.
    l->AfficherColonneNommee("ColNomClasse", ParGroupes);
    // Counts the lines of the rows first, then gives the list its number of rows;
    // DefinirHauteursLignes needs both.
    CompterLignesAppreciationsReleve(Tableau(), PeriodeReleveEcnAppreciationReleve());
    l->DefinirNombreLignes(int(LignesAppreciationReleve().size()), 2, 0);
    DefinirHauteursLignes();
    std::string nom;
    {
        TTableStockage* s = UniteServices().Table();
        TPositionSauvee garde(s);
        // The block ends the guard's life as soon as the subject's name has been read.
        if (StockageAllerAuRecord(s, service)) ServiceLibelleMatiere(nom);
    }
    // A sub-subject of 0 marks the main service, and the title is worded accordingly.
    const bool principal = Tableau().Entete.SousMatiere == 0;
    PanelTitreAppreciationReleve->setText(TexteEcnAppreciationReleve("EcnAffAppreciationReleveAppreciationPourLe") + " " +
                                          TexteEcnAppreciationReleve(principal ? "EcnAffAppreciationReleveService" : "EcnAffAppreciationReleveSousService") +
                                          " " + win::ToQString(nom));
    // the pupils selected elsewhere are selected again, on their first row
    l->ViderSelection();
    // A copy, because ListeAppreciationReleveSurSelection empties and refills the shared list
    // while selections are made here.
    const std::vector<uint32_t> eleves = ElevesCourants();
    std::vector<uint32_t> vus;
    const auto& lignes = LignesAppreciationReleve();
    for (size_t i = 0; i < lignes.size(); ++i)
        if (std::find(eleves.begin(), eleves.end(), lignes[i].Eleve) != eleves.end() &&
            std::find(vus.begin(), vus.end(), lignes[i].Eleve) == vus.end()) {
            // A pupil can have several rows, one per sub-service, and only the first is selected.
            // If pupils 7 and 9 are wanted and the rows belong to 7, 7 and 9, grid rows 1 and 3
            // are selected.
            vus.push_back(lignes[i].Eleve);
            l->SelectionnerLigne(int(i) + 1);
        }
    Disposer();
    // Rewrites the shared pupils from the rows found, so a pupil with no row for this service
    // leaves the shared selection.
    ListeAppreciationReleveSurSelection();
    l->Invalidate();
}

// Carries the list's selection to the pupils shared with the other screens, without duplicates
// when several rows of one pupil are selected.
void TFicheAppreciationReleve::ListeAppreciationReleveSurSelection() {
    auto* l = ListeAppreciationReleve;
    std::vector<uint32_t>& eleves = ElevesCourants();
    eleves.clear();
    for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i)
        if (const LigneAppreciationReleve* ligne = LigneDeRangEcnAppreciationReleve(l->LigneSelectionnee(i) - 1))
            if (std::find(eleves.begin(), eleves.end(), ligne->Eleve) == eleves.end()) eleves.push_back(ligne->Eleve);
    const LigneAppreciationReleve* courante = l->NombreLignesSelectionnees() ? LigneDeRangEcnAppreciationReleve(l->LigneSelectionnee(1) - 1) : nullptr;
    // The first selected row alone decides, together with the right to modify. The other rows are
    // tested one by one when the text is assigned.
    BoutonAffectation->setEnabled(!eleves.empty() && AdministrationEcrans.AccesModification() && courante && courante->Modifiable);
}

void TFicheAppreciationReleve::EditerAppreciation(int col, int row, uint8_t& touche, bool& continuer) {
    // Set at the start so that the refusals and the cancelled entry below stop the editing from
    // moving on to another cell.
    continuer = false;
    const int rang = row - ListeAppreciationReleve->FixedRows();
    const LigneAppreciationReleve* ligne = LigneDeRangEcnAppreciationReleve(rang);
    if (!ligne || !ligne->Modifiable) return;
    if (PeriodeClose(ligne->Classe)) {
        RefuserPeriodeClose();
        return;
    }
    // A copy, since the row vector may be rebuilt while the editor has control and the pointer
    // would then lead nowhere.
    const LigneAppreciationReleve l = *ligne;
    std::string texte = TexteAppreciation(l);
    TypeToucheDeValidation t = tvAucune;
    const bool valide = SaisirTexteRicheDansCelluleListe(*ListeAppreciationReleve, col, row, kLongueurAppreciationEcnAppreciationReleve, false, false,
                                                         true, TesterToucheNavigation, t, texte);
    touche = t;
    if (!valide) return;
    // An empty text deletes the appraisal. When a creation fails, the key is cleared and the row
    // is left as it was drawn.
    if (!EcrireAppreciationEcnAppreciationReleve(l, texte.substr(0, kLongueurAppreciationEcnAppreciationReleve))) {
        touche = tvAucune;
        return;
    }
    // The one row changed is wrapped and counted again; the heights are then set from the new
    // count, as the row may have gained or lost lines.
    if (AllerLigneAppreciationReleve(Tableau(), rang)) CompterLignesAppreciationReleve(Tableau(), 1, PeriodeReleveEcnAppreciationReleve());
    FichierBaseDonnees.MarquerBaseModifiee();
    DefinirHauteursLignes();
    ListeAppreciationReleve->Invalidate();
    // Editing goes on unless the entry was abandoned or left. SurContinuerEdition then picks the
    // cell from the key in touche.
    continuer = !(FinSaisie & (fsAbandonnee | fsSortie));
}

void TFicheAppreciationReleve::BoutonAffectationClick() {
    auto* l = ListeAppreciationReleve;
    // An entry under way in a cell is ended first, so that it does not stay open over rows about
    // to change. A true result gives up the command.
    if (TerminerSaisieEnCours(false)) return;
    const LigneAppreciationReleve* courante = l->NombreLignesSelectionnees() ? LigneDeRangEcnAppreciationReleve(l->LigneSelectionnee(1) - 1) : nullptr;
    if (!courante || !courante->Modifiable) return;
    if (PeriodeClose(courante->Classe)) {
        RefuserPeriodeClose();
        return;
    }
    std::string texte;
    bool accepte = false;
    if (ChoisirAppreciationAAffecter) {
        accepte = ChoisirAppreciationAAffecter(texte);
    } else {
        // typed in place over the appraisal column's title
        vcl::TRect r;
        // Cell row 0 is the title. The editor starts there and takes three lines of text, 52
        // pixels with a line height of 16, and so runs over the first rows.
        const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne("ColAffichageAppreciation")) - 1;
        l->RectangleCellule(col, 0, r);
        r.Bottom = r.Top + 3 * HauteurLigneTexteEcnAppreciationReleve() + 4;
        TypeToucheDeValidation t = tvAucune;
        accepte = SaisirTexteRicheDansRectangleListe(*l, r, -1, kLongueurAppreciationEcnAppreciationReleve, false, false, true, TesterToucheEntree, t, texte);
    }
    if (!accepte) return;
    // Cuts the text from both sources; the function set from outside is not given the limit.
    texte = texte.substr(0, kLongueurAppreciationEcnAppreciationReleve);
    // The selected rows are taken down before the first write and put in the order of the list.
    std::vector<int> rangs;
    for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) rangs.push_back(l->LigneSelectionnee(i) - 1);
    std::sort(rangs.begin(), rangs.end());
    for (int rang : rangs) {
        const LigneAppreciationReleve* ligne = LigneDeRangEcnAppreciationReleve(rang);
        // Rows that may not be changed, or whose class is closed, are passed over without a
        // message. In a group with class 12 closed and 14 open, only the pupils of 14 receive the
        // text.
        if (!ligne || !ligne->Modifiable || PeriodeClose(ligne->Classe)) continue;
        // An accepted but empty text deletes the appraisals of the selected rows.
        EcrireAppreciationEcnAppreciationReleve(*ligne, texte);
        if (AllerLigneAppreciationReleve(Tableau(), rang)) CompterLignesAppreciationReleve(Tableau(), 1, PeriodeReleveEcnAppreciationReleve());
    }
    FichierBaseDonnees.MarquerBaseModifiee();
    DefinirHauteursLignes();
    l->Invalidate();
}

// Goes through the rows that may be changed, from top to bottom, and opens the correction dialog
// on those with faults. Each text is loaded in the hidden editor, corrected there and written back
// if it changed.
void TFicheAppreciationReleve::LancerLeCorrecteur() {
    if (TerminerSaisieEnCours(false)) return;
    spell::TCorrecteurOrthographique* correcteur = CorrecteurPartage();
    if (!correcteur) return;
    auto* l = ListeAppreciationReleve;
    const std::vector<uint32_t> eleves = ElevesCourants();
    l->EcrirePremiereLigneVisible(l->FixedRows());
    const auto& lignes = LignesAppreciationReleve();
    for (size_t i = 0; i < lignes.size(); ++i) {
        const LigneAppreciationReleve ligne = lignes[i];
        if (!ligne.Modifiable) continue;
        const std::string avant = TexteAppreciation(ligne);
        AddictRichEditCorrecteur->setPlainText(win::ToQString(avant));
        // While a row is being checked, the shared selection holds its pupil alone; the user's own
        // selection is put back after the loop.
        ElevesCourants() = {ligne.Eleve};
        const bool derniere = i + 1 == lignes.size();
        // A text without faults is skipped, except in the last row: there the editor is laid out
        // all the same, and hidden again without the dialog because the second test finds nothing.
        if (correcteur->Fautes(AddictRichEditCorrecteur->toPlainText()).empty() && !derniere) continue;
        // the editor over the appraisal cell, the list scrolled until both show
        const int row = int(i) + l->FixedRows();
        l->EcrirePremiereLigneVisible(row);
        vcl::TRect r;
        const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne("ColAffichageAppreciation")) - 1;
        l->RectangleCellule(col, row, r);
        // The cell's rectangle is relative to the list, so the list's position is added. The
        // height is a fixed 200 pixels, whatever the height of the row.
        AddictRichEditCorrecteur->setGeometry(l->x() + r.Left, l->y() + r.Top, r.Width(), 200);
        AddictRichEditCorrecteur->show();
        AddictRichEditCorrecteur->raise();
        bool arret = false;
        if (!correcteur->Fautes(AddictRichEditCorrecteur->toPlainText()).empty()) {
            TDialogueCorrection d(AddictRichEditCorrecteur, *correcteur, this);
            // Rejecting the dialog ends the whole check, but the text is still compared and
            // written below, so corrections made before stopping are kept.
            if (d.Suivante()) arret = d.exec() == QDialog::Rejected;
        }
        AddictRichEditCorrecteur->hide();
        const std::string apres = win::FromQString(AddictRichEditCorrecteur->toPlainText()).substr(0, kLongueurAppreciationEcnAppreciationReleve);
        // Searched again because the write needs this appraisal to be the current one. A row
        // without an appraisal is left alone, and none is created here.
        if (apres != avant && AppreciationTrouver(ligne.Service, ligne.Eleve, kGenreReleve, ligne.Classe, PeriodeReleveEcnAppreciationReleve())) {
            ModifierIntituleAppreciation(apres);
            FichierBaseDonnees.MarquerBaseModifiee();
        }
        if (arret) break;
    }
    // Restored before Actualiser, which selects the rows again from this list.
    ElevesCourants() = eleves;
    Actualiser();
}

void TFicheAppreciationReleve::Disposer() {
    auto* l = ListeAppreciationReleve;
    // The width class goes from 1 to 6 and the arrays from 0 to 5. Class 4, the value without a
    // main window, reads index 3: 200 for the name, 40 for the average, 500 for the appraisal.
    const int classe = std::clamp(ClasseLargeurEcnAppreciationReleve(), 1, 6) - 1;
    static const int eleve[] = {100, 100, 140, 200, 250, 310}, nomClasse[] = {40, 40, 40, 50, 60, 70},
                     notes[] = {45, 45, 40, 40, 50, 50}, moyenne[] = {40, 40, 35, 40, 45, 45},
                     appreciation[] = {300, 400, 400, 500, 600, 700};
    l->EcrireLargeurColonneNommee("ColNomEleve", eleve[classe]);
    l->EcrireLargeurColonneNommee("ColNomClasse", nomClasse[classe]);
    l->EcrireLargeurColonneNommee("ColNbDevoirs", notes[classe]);
    l->EcrireLargeurColonneNommee("ColMoyenneEleve", moyenne[classe]);
    l->EcrireLargeurColonneNommee("ColAffichageAppreciation", appreciation[classe]);
    const int largeurPage = PanelAppreciationReleve->width(), hauteurPage = PanelAppreciationReleve->height();
    PanelTitreAppreciationReleve->setGeometry(0, 0, largeurPage, 20);
    // No wider than its columns plus 24 pixels, and no wider than the page. With columns totalling
    // 790 in a page of 1000, the list takes 814.
    const int largeurListe = std::min(largeurPage - 4, l->CalculerLargeurTotale() + 24);
    // The room kept at the foot for the averages: 42 pixels for classes, 38 for groups. A page 600
    // high leaves the list 530 or 534.
    const int bas = 22 + 16 + (ParGroupes ? 0 : 4);
    PanelListe->setGeometry(4, 28, std::max(0, largeurListe), std::max(0, hauteurPage - 28 - bas));
    l->setGeometry(0, 0, PanelListe->width(), PanelListe->height());
    // the assign button over the title row, at the appraisal column's left edge
    vcl::TRect r;
    const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne("ColAffichageAppreciation")) - 1;
    // Asked after the column widths and the list's geometry are set, because the button is placed
    // from the rectangle they produce.
    l->RectangleCellule(col, 0, r);
    BoutonAffectation->move(l->x() + r.Left + 2, l->y() + 2);
    BoutonAffectation->raise();
    const int y = PanelListe->y() + PanelListe->height() + 8;
    int x = 4;
    // isHidden and not isVisible: this also runs while the page's panel is still hidden, when
    // isVisible would be false for its children as well.
    if (!PanelMoyenne->isHidden()) {
        // The right edge of the pupils' average column, so that the general average stands beneath
        // it. If that column starts at 240 and is 40 wide, the title gets 240 pixels and the value
        // the 40 that follow.
        const int fin = l->LireAbscisseColonneNommee("ColMoyenneEleve") + moyenne[classe];
        PanelMoyenne->setGeometry(4, y, std::max(180, fin), 22);
        Label1->setGeometry(0, 0, std::max(0, fin - moyenne[classe]), 22);
        LabelMoyenne->setGeometry(std::max(0, fin - moyenne[classe]), 0, moyenne[classe], 22);
        x = PanelMoyenne->x() + PanelMoyenne->width() + 8;
    }
    for (auto [p, lib, val] : {std::tuple{PanelMoyenneInf, Label2, LabelMoyenneInf}, std::tuple{PanelMoyenneSup, Label3, LabelMoyenneSup}}) {
        p->setGeometry(x, y, 180, 22);
        lib->setGeometry(0, 0, 140, 22);
        val->setGeometry(140, 0, 40, 22);
        // The panel's 180 pixels and a gap of 8.
        x += 188;
    }
}

// ---- page entry points

namespace {

// The classes (or groups) and the service chooser go beside the page, in the host's parent.
TEcranAncre<TFicheAppreciationReleve> ecranAppreciationReleve = [] {
    using F = TFicheAppreciationReleve;
    TEcranAncre<F> e(&FicheAppreciationReleve, &pageAfficheeEcnAppreciationReleve);
    e.HoteFacultatif = true;
    e.SurCreer = [](F& f, QWidget* hote, int32_t genre) {
        // The argument is the number of the page being shown; 4 is kPageReleveServicesGroupes. One
        // form thus serves both pages.
        f.ParGroupes = genre == 4;
        // Stays hidden until SurAfficher has filled and laid it out.
        f.PanelAppreciationReleve->hide();
        f.PanelAppreciationReleve->setParent(hote);
    };
    e.SurAfficher = [](F& f, QWidget* hote, int32_t) {
        PatienterPendantProcedure(TraduireCle("EcnAffAppreciationReleveCalculEnCours"), [] {
            if (ListeServicesSelectionAncree()) ActualiserListeServicesSelection(true);
        });
        AfficherChoixClasseGroupeReleve();
        // Null when the host has no list area; the page then appears without the resource view and
        // the service chooser.
        if (QWidget* liste = PanelListesReleve()) {
            SelectionnerVueRessource(f.ParGroupes ? kVueRessourceGroupes : kVueRessourceClasses, liste, 0);
            AfficherListeServicesSelection(liste, true);
        }
        // Without a host the panel gets 800 by 600, so that Disposer has a size to work from.
        f.PanelAppreciationReleve->setGeometry(0, 0, hote ? hote->width() : 800, hote ? hote->height() : 600);
        f.Actualiser();
        f.Disposer();
        f.PanelAppreciationReleve->show();
    };
    e.SurRetirer = [](F& f) {
        copie.reset();
        f.PanelAppreciationReleve->hide();
        LibererLignesAppreciationReleve(Tableau());
        // The wrapping goes back to whole texts and the measure is dropped, so that rows built
        // elsewhere are not cut to the width of a page that has gone.
        Tableau().Decoupage = DecoupageAppreciationReleve::TexteEntier;
        colonneEcnAppreciationReleve.reset();
        MasquerChoixClasseGroupeReleve();
        if (ListeServicesSelectionAncree()) RetirerListeServicesSelection();
        f.PanelAppreciationReleve->setParent(&f);
    };
    e.SurRendre = [](F&) { DeselectionnerVueRessource(); };
    return e;
}();

} // namespace

void AfficherPanelAppreciationReleve(QWidget* hote, int32_t genre) { ecranAppreciationReleve.Afficher(hote, genre); }
void RetirerPanelAppreciationReleve() { ecranAppreciationReleve.Retirer(); }

bool PanelAppreciationReleveAffiche() { return pageAfficheeEcnAppreciationReleve && FicheAppreciationReleve; }

void ActualiserPanelAppreciationReleve() {
    if (pageAfficheeEcnAppreciationReleve && FicheAppreciationReleve) FicheAppreciationReleve->Actualiser();
}

void DimensionnerPanelAppreciationReleve() {
    TFicheAppreciationReleve* f = FicheAppreciationReleve;
    if (!pageAfficheeEcnAppreciationReleve || !f) return;
    QWidget* hote = f->PanelAppreciationReleve->parentWidget();
    // The panel takes the host's new size first, as Disposer derives its layout from it.
    if (hote) f->PanelAppreciationReleve->setGeometry(0, 0, hote->width(), hote->height());
    f->Disposer();
}

void CopierAppreciationsReleve() {
    TFicheAppreciationReleve* f = FicheAppreciationReleve;
    if (!pageAfficheeEcnAppreciationReleve || !f || !f->Service) return;
    const auto service = LireEnregistrement<Service>(f->Service);
    if (!service) return;
    copie = std::make_unique<TDataCopieAppreciation>(service->Classe, service->Groupe, f->Service, PeriodeReleveEcnAppreciationReleve());
    // Until a paste names another target, the copy points at its own service and period.
    copie->DefinirCible(f->Service, PeriodeReleveEcnAppreciationReleve());
}

void CollerAppreciationsReleve() {
    TFicheAppreciationReleve* f = FicheAppreciationReleve;
    // Needs a service on display and a copy made since the page was opened; otherwise the command
    // does nothing.
    if (!pageAfficheeEcnAppreciationReleve || !f || !f->Service || !copie) return;
    const auto service = LireEnregistrement<Service>(f->Service);
    if (!service) return;
    const uint32_t classe = service->Classe, groupe = service->Groupe;
    // A target that the copy does not accept is refused without a message.
    if (!copie->PeutColler(f->Service, classe, groupe, PeriodeReleveEcnAppreciationReleve())) return;
    copie->DefinirCible(f->Service, PeriodeReleveEcnAppreciationReleve());
    // True means the paste failed: the message is shown, and the base is neither marked as
    // modified nor the page rebuilt.
    if (copie->Coller()) {
        AfficherMessage(true, TraduireCle("EcnAffAppreciationReleveCollerAppreciationsImpossible"), "", gmSimple, mbOK);
        return;
    }
    FichierBaseDonnees.MarquerBaseModifiee();
    f->Actualiser();
}

void InitialiserAppreciationReleveEcran() {
    // Gives the table code the wrapping that needs the screen's font. It can stay installed, since
    // without a measured column it returns the text whole.
    NotesDonnees.EnvelopperAppreciationReleve = EnvelopperEcnAppreciationReleve;
    for (int page : {kPageReleveServicesClasses, kPageReleveServicesGroupes}) {
        TVueCoquille v;
        // Hands on its own page number in place of the argument received, which is how the form
        // learns whether it shows classes or groups.
        v.Activer = [page](QWidget* hote, int32_t) { AfficherPanelAppreciationReleve(hote, page); };
        v.Desactiver = RetirerPanelAppreciationReleve;
        v.Actualiser = [](int32_t) { ActualiserPanelAppreciationReleve(); };
        v.Redimensionner = DimensionnerPanelAppreciationReleve;
        InscrirePageReleve(page, std::move(v));
    }
    // Lets other screens have the page refreshed by the hook's number; nothing happens when it is
    // not shown.
    RegistreCoquille().AjouterCrochet(kCrochetActualiserPanelAppreciationReleve, [](uint32_t) { ActualiserPanelAppreciationReleve(); });
    RegistreCoquille().AjouterRepondeur("BtnCorrecteur", {"FicheAppreciationReleve", [] { return pageAfficheeEcnAppreciationReleve && FicheAppreciationReleve; },
                                                          [](int32_t) {
                                                              if (FicheAppreciationReleve) FicheAppreciationReleve->LancerLeCorrecteur();
                                                          }});
    const struct {
        const char* id;
        const char* libelle;
        int ordre;
        void (*executer)();
    } commandes[] = {{"CmdCopierAppreciation", "EcnCmdCopierAppreciationsReleve", 20, CopierAppreciationsReleve},
                     {"CmdCollerAppreciation", "EcnCmdCollerAppreciationsReleve", 21, CollerAppreciationsReleve}};
    for (const auto& c : commandes) {
        // Besides the page being shown, a service must be on display, so the two commands do not
        // answer over an empty page.
        TRepondeurCoquille r{"FicheAppreciationReleve", [] { return pageAfficheeEcnAppreciationReleve && FicheAppreciationReleve && FicheAppreciationReleve->Service; },
                             [executer = c.executer](int32_t) { executer(); }};
        // The command is created only if its id is not yet known; the responder is added in either
        // case, so several screens can answer to one menu entry.
        if (!RegistreCoquille().Commande(c.id)) {
            TCommandeCoquille commande;
            commande.Id = c.id;
            commande.Libelle = c.libelle;
            commande.Menu = "MenuEdition";
            commande.Ordre = c.ordre;
            RegistreCoquille().AjouterCommande(std::move(commande));
        }
        RegistreCoquille().AjouterRepondeur(c.id, std::move(r));
    }
}

void FinaliserAppreciationReleveEcran() {
    // The anchor first, as its leave routine uses the form and the shared table; the two resets
    // then hold even if that routine did not run.
    ecranAppreciationReleve.Finaliser();
    copie.reset();
    colonneEcnAppreciationReleve.reset();
}

} // namespace tvl
