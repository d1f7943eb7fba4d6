/*
 * Runs the docked sheet where the averages, evolution and appraisals of one service are read and
 * typed for one period. The docking object near the end creates, places, refreshes and removes the
 * form; a refresh builds the rows in the form's context, fixes the column widths, wraps the
 * appraisals and then sizes the rows. Painting, editing, sorting and spell check reach a row
 * through the shared pointer ContexteBulletinClientCourant, which must aim at the form's own
 * context first. Most edits go to the database at once, while the class's appraisal waits for
 * Enter or for its box to lose the focus.
 */
#include "marks/bulletins/EcnAffBulletinClient.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/CorrectionOrthographique.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/saisie/EcnLstService.h"
#include "objectdb/Traduction.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/EtatBase.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/notes/ListeServices.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace bc = bulletinclient;

// The one sheet, or null while there is none. The docking object holds this variable's address.
// Code that opens a dialog or a menu reads it again afterwards, because events handled meanwhile
// may have closed the form.
TFicheBulletinClient* FicheBulletinClient = nullptr;

namespace {

using namespace vcl;

// A cell with nothing to show or that cannot be entered.
constexpr vcl::TColor kGrisBc = 14869218;

// Docked state, shared by address with the docking object. Layout, refresh and spell check return
// at once while it is false, so a late hook or resize does no work on a sheet that is not in
// place.
bool gAncreBc = false;

// The classes' or groups' list chosen: the service chooser follows it.
QMetaObject::Connection gSuiviRessourcesBc;

// Over an appraisal cell of a row that cannot be entered, the mouse shows the forbidden sign.
class SourisListeBc : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override;
};
// Set when the docking object creates or shows the view, and read through VueClassesBc. It picks
// the list that narrows the services, and it also decides whether the class's general appraisal is
// shown, since that box appears only in the classes view.
int gVueRessourceBc = kVueRessourceClasses;

// The classes' or groups' list docked beside the sheet.
TFicheListeRessources* ListeRessourcesBc() {
    return gVueRessourceBc == kVueRessourceGroupes ? FicheListeGroupes() : FicheListeClasses();
}

QWidget* HoteBc();

std::string T_EcnAffBulletinClient(const char* cle) { return TraduireCle(cle); }
TFicheBulletinClient* F_EcnAffBulletinClient() { return FicheBulletinClient; }
// The screen's rows current while a cell is painted, the owner's back after (a printout may be
// working on its own).
class ContexteEcranBc {
public:
    // The old pointer is taken in the initialiser, before the body replaces it. With no form the
    // body changes nothing, and the destructor then puts back the same value.
    ContexteEcranBc() : garde_(ContexteBulletinClientCourant) {
        if (FicheBulletinClient) ContexteBulletinClientCourant = &FicheBulletinClient->Contexte;
    }
    ~ContexteEcranBc() { ContexteBulletinClientCourant = garde_; }
    // Copying is forbidden because each copy would put the saved pointer back at its own end,
    // possibly over a context set in between.
    ContexteEcranBc(const ContexteEcranBc&) = delete;
    ContexteEcranBc& operator=(const ContexteEcranBc&) = delete;

private:
    ContexteBulletinClient* garde_;
};

// The screen's rows made the current ones (a printout may have made its own current meanwhile).
TFicheBulletinClient* FC() {
    // Unlike ContexteEcranBc this does not put the former context back: it is meant for an entry
    // that goes on using the form's rows. It is called again after a dialog or menu, since the
    // pointer may have moved while events were running.
    if (FicheBulletinClient) ContexteBulletinClientCourant = &FicheBulletinClient->Contexte;
    return FicheBulletinClient;
}

// The order is the appraisal's genre: index 0 is genre 1, index 2 is genre 3. The assignment
// buttons, the kColBcAppreciationA bits and BlocsActifs follow the same order, so a change here
// must be made in all of them.
const std::array<const char*, 3> kColonnesAppreciationEcnAffBulletinClient = {"ColAffichageAppreciation1", "ColAffichageAppreciation2",
                                                          "ColAffichageAppreciation3"};

// The result is used, less one, as an index into tables of six widths, so it is held between 1 and
// 6. Before the main window's layout exists it is 1, the narrowest class.
int ClasseLargeurBcEcnAffBulletinClient() {
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    return std::clamp(c, 1, 6);
}
int ClasseHauteurBc() {
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseHauteur : 1;
    return std::clamp(c, 1, 6);
}

uint32_t PeriodeBc() { return AffichagePeriodes.PeriodeAffichee; }
bool VueClassesBc() { return gVueRessourceBc == kVueRessourceClasses; }

void RefuserPeriodeClotureeBc() {
    QApplication::beep();
    AfficherMessage(true, T_EcnAffBulletinClient("EcnAffBulletinClientSaisieImpossiblePeriodeCloturee"), "", gmSimple, mbOK);
}

void BaseModifieeBc() { FichierBaseDonnees.MarquerBaseModifiee(); }

// Marking turned off for the service in the period (its link says so; no link, no verdict).
bool NotationInactiveBc(uint32_t service, uint32_t periode) {
    TTableStockage* t = UniteRelationsPeriodeService().Table();
    if (!t || periode == 0) return false;
    TPositionSauvee position(t);
    // True only when a link was found and it says the period is not active. A service without a
    // link for the period is therefore treated as marked, and the sheet is shown.
    return ChercherRelationPeriodeService(periode, ServicePorteurDeLiens(service)) && !RelationPeriodeServiceCourante().PeriodeActive;
}

std::string NomPeriodeBc(uint32_t periode) {
    std::string n;
    if (const auto lu = LireEnregistrement<Periode>(periode)) n = lu->Nom.Texte();
    return n;
}

std::string NomClasseBc(uint32_t classe) {
    std::string n;
    SurEnregistrement(UniteClasses(), classe, [&] { LireNomClasseCourante(n); });
    return n;
}

// "Service" or "Sous-service" and the subject's or sub-subject's name.
std::string LibelleServiceBc(uint32_t service) {
    std::string texte;
    SurEnregistrement(UniteServices(), service, [&] {
        // The service is copied before the subject is looked up. Its Matiere field is a record
        // number in one of two tables: subjects for a principal service, sub-subjects for the
        // others. Reading it in the wrong table would give an unrelated name. An unknown service
        // gives an empty label.
        const Service s = ServiceCourant();
        if (s.Principal) {
            texte = T_EcnAffBulletinClient("EcnAffBulletinClientService") + " ";
            SurEnregistrement(UniteMatieres(), s.Matiere, [&] { texte += MatiereCourante().Libelle.Texte(); });
        } else {
            texte = T_EcnAffBulletinClient("EcnAffBulletinClientSousService") + " ";
            SurEnregistrement(UniteSousMatieres(), s.Matiere, [&] { texte += SousMatiereCourante().Libelle.Texte(); });
        }
    });
    return texte;
}

// Zero stands for both no service and several services chosen. The general appraisal belongs to
// exactly one service, so its callers take zero as nothing to show or save.
uint32_t ServiceSelectionneBc() { return SelectionServices.Services.size() == 1 ? SelectionServices.Services.front() : 0; }

uint32_t ClasseServiceBc(uint32_t service) {
    uint32_t c = 0;
    if (const auto lu = LireEnregistrement<Service>(service)) c = lu->Classe;
    return c;
}

// The appraisal of the current row written: created from a non-empty text, changed (cut to the
// template's length), or deleted when emptied. False when a creation or a change failed.
bool EcrireAppreciationLigneBc(int genre, uint32_t periode, const std::string& texte) {
    // Works on the current row, so the caller must have succeeded with AllerLigneBulletinClient
    // just before. The result stays true when an empty text meets no stored appraisal, as there is
    // nothing to create; it is false without a current row.
    const LigneBulletinClient* l = bc::LigneBulletinClientCourante();
    if (!l) return false;
    const std::string coupe = bc::CouperAppreciation(texte, bc::LongueurMaxAppreciationLigne());
    TPositionSauvee position(UniteAppreciations().Table());
    bool ok = true;
    if (!bc::TrouverAppreciationLigne(genre, periode)) {
        if (!coupe.empty()) ok = CreerAppreciation(l->EleveRecord, l->Classe, l->Service, genre, periode, coupe);
    } else if (coupe.empty()) {
        SupprimerAppreciation();
    } else if (AppreciationCourante().Texte.Texte() != coupe) {
        ok = ModifierIntituleAppreciation(coupe);
    }
    // The row's wrapped lines are computed again from the text just stored. The caller still has
    // to call ActualiserLignesSaisieBulletinClient, because the row's height in the grid depends
    // on the new number of lines.
    bc::CalculerLignesAppreciationsLigne(1, periode, false);
    BaseModifieeBc();
    return ok;
}

// The chosen generic appraisal's text (the assistant leaves its table's cursor on it).
std::string TexteAssistantBc() {
    // With no table open or no record current there is no chosen text, and an empty one is
    // returned. For EcrireAppreciationLigneBc an empty text means deletion.
    if (!UniteAppreciationsGeneriques().Table() || NumeroCourant(UniteAppreciationsGeneriques()) == 0) return "";
    return AppreciationGeneriqueCourante().Texte.Texte();
}

// Gives 1 to 3 for the appraisal columns and 0 for the others, so the result also serves as a yes
// or no test. "ColAffichageAppreciation2" gives 2. Callers must rule out 0 before using genre - 1
// as an index.
int GenreDeColonneBc(const std::string& nom) {
    for (size_t i = 0; i < kColonnesAppreciationEcnAffBulletinClient.size(); ++i)
        if (nom == kColonnesAppreciationEcnAffBulletinClient[i]) return int(i) + 1;
    return 0;
}

// ---- Drawing ------------------------------------------------------------------------------------

void DessinerTitreBc(TVyxCustomList* liste, TRect& r, const std::string& texte) {
    auto& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    c.FillRect(r);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    // Centres the title, measured after bold is set since bold letters are wider. In a 100 pixel
    // column a 60 pixel title starts 20 pixels in. A 120 pixel title would give -10, so the floor
    // of 2 keeps its beginning visible and cuts its end.
    const int x = r.Left + std::max(2, (r.Width() - c.TextWidth(texte)) / 2);
    c.TextRect(r, x, r.Top + 2, texte);
    // The canvas is shared with the other cells; without this reset the next text drawn on it
    // would still be bold.
    c.Font.SetStyle(0);
}

void DessinerTexteBc(TVyxCustomList* liste, TRect& r, TListVyxDrawState etat, vcl::TColor fond, const std::string& texte,
                     int decalage = 0) {
    auto& c = liste->Canvas();
    // A grey cell stays grey even in a selected row, so that the user still sees it holds nothing
    // to show or to enter.
    const bool choisi = (etat & gdSelected) && fond != kGrisBc;
    c.Brush.Color = choisi ? clHighlight : fond;
    c.Font.SetColor(choisi ? clHighlightText : clBlack);
    c.FillRect(r);
    c.TextRect(r, r.Left + 2, r.Top + 2 + decalage, texte);
}

std::string TitreColonneBc(const std::string& nom) {
    if (nom == "ColNomEleve") return T_EcnAffBulletinClient("EcnAffBulletinClientEleve");
    if (nom == "ColNomClasse") return T_EcnAffBulletinClient("TvlConstClasse");
    if (nom == "ColNbDevoirs") return T_EcnAffBulletinClient("EcnAffBulletinClientNbDevoirs");
    if (nom == "ColEvolution") return T_EcnAffBulletinClient("EcnAffBulletinClientEvol");
    // The title is worked out at each painting, so it follows the period shown without the columns
    // being declared again. Period 5 has its own wording; the other periods that show this column,
    // 2 and 3, share the first reminder's title.
    if (nom == "ColRappelMoyenneT1") {
        const uint32_t p = PeriodeBc();
        return T_EcnAffBulletinClient(p == 5 ? "EcnAffBulletinClientRappelMoyenneSemestre" : "EcnAffBulletinClientRappelMoyenne1");
    }
    if (nom == "ColRappelMoyenneT2") return T_EcnAffBulletinClient("EcnAffBulletinClientRappelMoyenne2");
    if (nom == "ColMoyenneEleve") return T_EcnAffBulletinClient("EcnAffBulletinClientMoyenneEleve");
    if (nom == "ColMoyenneAnnuelle") return T_EcnAffBulletinClient("EcnAffBulletinClientMoyAnnee");
    static const char* const kBlocs[] = {"EcnAffBulletinAppA", "EcnAffBulletinAppB", "EcnAffBulletinAppC"};
    if (const int g = GenreDeColonneBc(nom)) return T_EcnAffBulletinClient(kBlocs[g - 1]) + " " + bc::LireTitreAppreciation(g);
    return "";
}

// Turns the grid row into an index in the rows, makes that row current and draws one column of it.
// A title row or a row past the end becomes -1 and is drawn as an empty white cell. Painting moves
// the current row, so an editor must go back to its own row after anything that may have repainted
// the list.
void DessinerCelluleBc(const std::string& nom, TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) {
    const ContexteEcranBc contexte;
    TFicheBulletinClient* f = F_EcnAffBulletinClient();
    const int i = f ? f->LigneDeGrille(row) : -1;
    if (!f || !bc::AllerLigneBulletinClient(i)) return DessinerTexteBc(liste, r, etat, clWhite, "");
    const LigneBulletinClient& l = *bc::LigneBulletinClientCourante();
    // The lambda is called on the spot, and only when a service is set. Under a principal service
    // the list mixes the student's own row with rows of sub-services; the latter show the
    // sub-subject instead of the name and leave the class blank.
    const bool principalChoisi = f->Contexte.Service && [&] {
        bool p = false;
        SurEnregistrement(UniteServices(), f->Contexte.Service, [&] { p = ServiceCourant().Principal != 0; });
        return p;
    }();
    if (nom == "ColNomEleve") {
        if (principalChoisi && !l.Principal) return DessinerTexteBc(liste, r, etat, clWhite, bc::LireSousMatiereLigne(), 2);
        // The name turns grey when the marks are entered by sub-service, except on a selected row,
        // where the text helper would otherwise refuse the highlight to a grey cell.
        const bool gris = principalChoisi && l.SaisieParSousService && !(etat & gdSelected);
        return DessinerTexteBc(liste, r, etat, gris ? kGrisBc : clWhite, bc::LireNomEleveLigne());
    }
    if (nom == "ColNomClasse")
        return DessinerTexteBc(liste, r, etat, clWhite, !principalChoisi || l.Principal ? bc::LireNomClasseLigne() : "");
    if (nom == "ColNbDevoirs") return DessinerTexteBc(liste, r, etat, clWhite, bc::LireNombreNotesLigne());
    if (nom == "ColMoyenneEleve") return DessinerTexteBc(liste, r, etat, clWhite, bc::LireMoyenneLigne());
    if (nom == "ColRappelMoyenneT1" || nom == "ColRappelMoyenneT2") {
        if (!l.RappelAffiche) return DessinerTexteBc(liste, r, etat, kGrisBc, "");
        return DessinerTexteBc(liste, r, etat, clWhite, bc::LireRappelMoyenneLigne(nom == "ColRappelMoyenneT1" ? 1 : 2));
    }
    if (nom == "ColMoyenneAnnuelle") {
        if (!l.AnnuelleAffichee) return DessinerTexteBc(liste, r, etat, kGrisBc, "");
        return DessinerTexteBc(liste, r, etat, clWhite, bc::LireMoyenneAnnuelleLigne());
    }
    if (nom == "ColEvolution") {
        if (!l.EvolutionAffichee) return DessinerTexteBc(liste, r, etat, kGrisBc, "");
        return DessinerTexteBc(liste, r, etat, clWhite, bc::LireEvolutionLigne());
    }
    const int genre = GenreDeColonneBc(nom);
    if (!genre) return DessinerTexteBc(liste, r, etat, clWhite, "");
    vcl::TColor fond = clWhite;
    // Yellow is tested first: it marks the cell the assistant is working on. Next comes grey, for
    // a row that cannot be entered or a block that is not active for it. Only a cell left white
    // can take the selection colours below.
    if (f->ColonneAssistant == col && f->LigneAssistant == row) fond = clYellow;
    else if (!l.Modifiable || !l.BlocsActifs[size_t(genre - 1)]) fond = kGrisBc;
    auto& c = liste->Canvas();
    const bool choisi = (etat & gdSelected) && fond == clWhite;
    c.Brush.Color = choisi ? clHighlight : fond;
    c.Font.SetColor(choisi ? clHighlightText : clBlack);
    c.FillRect(r);
    // Line k starts at 2 + k * HauteurLigne under the top of the cell: with 14 pixel lines the
    // third one starts at 30. ActualiserLignesSaisieBulletinClient sizes the row with the same
    // step, so the two must change together.
    for (int32_t k = 0; k < bc::NombreLignesAppreciation(genre); ++k)
        // clipped only: the cell is filled once, a filling per line would wipe the lines above
        c.TextOutClipped(r, r.Left + 2, r.Top + 2 + k * f->HauteurLigne, bc::LireLigneAppreciation(genre, k));
}

// ---- Entries -----------------------------------------------------------------------------------

void EditerAppreciationBc(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    // Set first so that each early return below stops the walk from cell to cell. Only an entry
    // that reaches the end, with its writing not refused, can set it to true.
    continuer = false;
    TFicheBulletinClient* f = FC();
    if (!f) return;
    const int genre = GenreDeColonneBc(liste == f->ListeBulletinClient->Liste
                                           ? f->ListeBulletinClient->LireNomColonneAffichee(col + 1)
                                           : std::string());
    // The index is kept, not a pointer to the row, because the dialogs below run events that can
    // move the current row. The same index is used to find the row again before writing.
    const int i = f->LigneDeGrille(row);
    if (!genre || !bc::AllerLigneBulletinClient(i)) return;
    // A copy, so that the checks do not depend on which row is current later.
    const LigneBulletinClient l = *bc::LigneBulletinClientCourante();
    if (!l.Modifiable || !l.BlocsActifs[size_t(genre - 1)]) return;
    const uint32_t periode = PeriodeBc();
    if (TesterClotureAppreciationsPeriodeClasse(periode, l.Classe)) return RefuserPeriodeClotureeBc();
    const int32_t maximum = bc::LongueurMaxAppreciationLigne();
    std::string texte;
    {
        // The inner block ends the saved position before the assistant or the cell editor opens.
        // The stored text is cut to the template's length, so the editor starts from a text it can
        // accept.
        TPositionSauvee position(UniteAppreciations().Table());
        if (bc::TrouverAppreciationLigne(genre, periode)) texte = bc::CouperAppreciation(AppreciationCourante().Texte.Texte(), maximum);
    }
    bool valide = false, saisieLibre = true, parAssistant = false;
    // There are two ways to enter. The assistant comes first when it is active; if it returns with
    // passer set, saisieLibre is still true and the text is typed in the cell. Otherwise its
    // answer alone decides: accepted gives the generic text, refused leaves the appraisal as it
    // was.
    if (AdministrationEcrans.EstAssistantAppreciationActif()) {
        f->ColonneAssistant = col;
        f->LigneAssistant = row;
        liste->PeindreCelluleEditee = true;
        liste->InvaliderCellule(col, row);
        bool passer = false, accepte = false;
        NotesEcrans.OuvrirAssistantAppreciation(passer, accepte, genre, false, 0);
        f->ColonneAssistant = f->LigneAssistant = -1;
        // This test comes before the list is touched again, since the list belongs to the form and
        // goes with it if the sheet was closed during the assistant.
        if (!F_EcnAffBulletinClient()) return;
        liste->PeindreCelluleEditee = false;
        liste->InvaliderCellule(col, row);
        if (!passer) {
            saisieLibre = false;
            parAssistant = true;
            valide = accepte;
            if (accepte) texte = TexteAssistantBc();
        }
    }
    TFinSaisie fin = 0;
    if (saisieLibre) {
        valide = SaisirTexteRicheDansCelluleListe(*liste, col, row, maximum, false, true, false, TesterToucheEntree, touche, texte);
        // FinSaisie is shared by the entries, so it is copied straight after this one, before
        // anything else can start another.
        fin = FinSaisie;
        if (!F_EcnAffBulletinClient()) return;
    }
    bool ecrit = true;
    if (valide) {
        // Puts the form's context back as the current one before the row is looked up again, as
        // the entry may have let other code change it.
        FC();
        if (!bc::AllerLigneBulletinClient(i)) return;
        ecrit = EcrireAppreciationLigneBc(genre, periode, texte);
        f->ActualiserLignesSaisieBulletinClient();
    }
    liste->Invalidate();
    // a refused creation stops the walk on its cell
    if (!ecrit) return;
    // The assistant has no closing key, so the walk goes on when its text was accepted. After a
    // typed entry it goes on unless the entry was abandoned, left, or ended by an exception.
    if (parAssistant) continuer = valide;
    else continuer = !(fin & fsAbandonnee) && !(fin & fsSortie) && !(fin & fsException);
}

// The evolution's pick list under the cell: "+", "=", "-" or none; false when nothing was chosen.
bool ChoisirEvolutionBc(TVyxCustomList* liste, int col, int row, std::string& choix) {
    QMenu menu(liste->Controle());
    menu.setObjectName("ChoixEvolution");
    for (const char* t : {"+", "=", "-", ""}) menu.addAction(QString::fromUtf8(t))->setData(QString::fromUtf8(t));
    const TRect r = liste->CalculerRectangleCellule(col, row);
    QAction* a = menu.exec(liste->Controle()->mapToGlobal(QPoint(r.Left, r.Bottom)));
    // Closing the menu gives a null action and false. The fourth entry gives true with an empty
    // text, which the caller takes as a request to delete the evolution. The two must stay
    // distinct.
    if (!a) return false;
    choix = a->data().toString().toStdString();
    return true;
}

void EditerEvolutionBc(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation&, bool& continuer) {
    // Stays false to the end: choosing an evolution never leads on to the next cell. The cell
    // opens only when the row shows an evolution, its ModeEvolution is 0 and it can be modified.
    continuer = false;
    TFicheBulletinClient* f = FC();
    if (!f || !bc::AllerLigneBulletinClient(f->LigneDeGrille(row))) return;
    const LigneBulletinClient l = *bc::LigneBulletinClientCourante();
    if (!l.EvolutionAffichee || l.ModeEvolution != 0 || !l.Modifiable) return;
    const uint32_t periode = PeriodeBc();
    if (TesterClotureAppreciationsPeriodeClasse(periode, l.Classe)) return RefuserPeriodeClotureeBc();
    std::string choix;
    // The order of the tests matters: a choice must have been made, the form must still be there
    // and its context current, and the row is then found again because the menu let events run.
    if (ChoisirEvolutionBc(liste, col, row, choix) && FC() && bc::AllerLigneBulletinClient(f->LigneDeGrille(row))) {
        const uint8_t code = EvolutionDepuisTexte(choix);
        TPositionSauvee position(UniteAppreciations().Table());
        if (bc::TrouverAppreciationLigne(kGenreEvolution, periode)) {
            if (choix.empty()) SupprimerAppreciation();
            else ModifierEvolutionAppreciation(code);
        } else if (!choix.empty() && CreerAppreciation(l.EleveRecord, l.Classe, l.Service, kGenreEvolution, periode, "")) {
            ModifierEvolutionAppreciation(code);
        }
        // The row in memory is changed along with the base, so the repaint below shows the choice
        // without building all the rows again.
        bc::LigneBulletinClientCourante()->Evolution = choix.empty() ? 0 : code;
        BaseModifieeBc();
    }
    if (F_EcnAffBulletinClient()) F_EcnAffBulletinClient()->ActualiserLignesSaisieBulletinClient();
}

// Next: one column right or, from the last, the next row at the first of the run of editable
// columns that ends here; up and down within the rows; left and right onto an editable column.
void ContinuerEditionBc(TVyxCustomList* liste, TListCoord cellule, TypeToucheDeValidation touche, TListCoord& d) {
    // The result d is an offset from the cell, not a target cell. The lambda takes a column
    // counted from 0, while the list numbers its displayed columns from 1, hence the c + 1.
    auto* l = static_cast<TVyxStringList*>(liste);
    const auto editable = [l](int c) {
        if (c < 0 || c >= l->ColCount()) return false;
        const int numero = l->LireNumeroColonneAffichee(c + 1);
        return numero > 0 && l->EstColonneEditable(numero);
    };
    const int premiere = l->FixedRows(), derniere = l->RowCount() - 1;
    switch (touche) {
        case tvRetour:
        case tvTabulationAvant: {
            if (editable(cellule.X + 1)) {
                d = {1, 0};
            } else {
                // Goes back to the start of the run of editable columns. With columns 5 to 7
                // editable, from column 7 of row 3 c comes down to 5 and d is {-2, 1}. On the last
                // row d is {0, 1} instead, one row past the end.
                int c = cellule.X;
                while (editable(c - 1)) --c;
                d = {c - cellule.X, cellule.Y < derniere ? 1 : 0};
                if (cellule.Y >= derniere) d = {0, 1};
            }
            break;
        }
        case tvFlecheHaut: d = {0, cellule.Y > premiere ? -1 : 0}; break;
        case tvFlecheBas: d = {0, cellule.Y < derniere ? 1 : 0}; break;
        case tvFlecheGauche: d = {editable(cellule.X - 1) ? -1 : 0, 0}; break;
        case tvFlecheDroite: d = {editable(cellule.X + 1) ? 1 : 0, 0}; break;
        default: break;
    }
}

bool SourisListeBc::eventFilter(QObject* o, QEvent* e) {
    TFicheBulletinClient* f = F_EcnAffBulletinClient();
    if (e->type() != QEvent::MouseMove || !f) return QObject::eventFilter(o, e);
    const auto* m = static_cast<QMouseEvent*>(e);
    TVyxStringList* l = f->ListeBulletinClient->Liste;
    TInfosDessin infos;
    l->CalculerInfosDessin(infos);
    const TListCoord c = l->CalculerCelluleDuPoint(int(m->position().x()), int(m->position().y()), infos);
    bool interdit = false;
    if (c.X >= 0 && c.Y >= l->FixedRows()) {
        // A mouse move can arrive while another task has its own context or row current. Both are
        // saved, the row under the mouse is examined, and both are put back in the reverse order.
        ContexteBulletinClient* garde = ContexteBulletinClientCourant;
        ContexteBulletinClientCourant = &f->Contexte;
        bc::LignesBulletinClientSauverPosition();
        interdit = bc::AllerLigneBulletinClient(f->LigneDeGrille(c.Y)) &&
                   GenreDeColonneBc(l->LireNomColonneAffichee(c.X + 1)) && !bc::LigneBulletinClientCourante()->Modifiable;
        bc::LignesBulletinClientRestaurerPosition();
        ContexteBulletinClientCourant = garde;
    }
    if (interdit) l->Client()->setCursor(Qt::ForbiddenCursor);
    else l->Client()->unsetCursor();
    // The event is only observed: it is passed on whatever the cursor became, so the list still
    // gets its own mouse handling.
    return QObject::eventFilter(o, e);
}

// ---- Wrapping ----------------------------------------------------------------------------------

QFont PoliceListeBc() {
    // Wrapping must measure with the font that draws the cells, or lines would be cut or broken
    // too early. The application's font serves only when no form exists.
    if (F_EcnAffBulletinClient()) return F_EcnAffBulletinClient()->ListeBulletinClient->Liste->font();
    return QApplication::font();
}

} // namespace

// Cuts a text into the lines that fit a column, one paragraph at a time. The form's context calls
// it through Envelopper, and the number of lines returned ends up in the row heights.
std::vector<std::string> EnvelopperAppreciationClient(const std::string& texte, int largeur) {
    std::vector<std::string> lignes;
    // the base's text is in the program's code page, and so are the lines given back
    const QString q = win::ToQString(texte);
    // Six pixels are set aside for the cell's margins, so a width of 8 would leave 2 pixels for
    // the text. From there down the text is returned whole, as one line.
    if (largeur <= 8) {
        lignes.push_back(texte);
        return lignes;
    }
    for (const QString& paragraphe : q.split('\n')) {
        QTextLayout layout(paragraphe, PoliceListeBc());
        layout.beginLayout();
        for (;;) {
            QTextLine ligne = layout.createLine();
            if (!ligne.isValid()) break;
            // A column of 100 pixels gives lines of 94. The width has to be set on each line
            // before the next is created, since the next one starts where this one ended.
            ligne.setLineWidth(largeur - 6);
        }
        layout.endLayout();
        for (int k = 0; k < layout.lineCount(); ++k) {
            const QTextLine ligne = layout.lineAt(k);
            lignes.push_back(win::FromQString(paragraphe.mid(ligne.textStart(), ligne.textLength()).trimmed()));
        }
        // Keeps a line for a paragraph that produced none, so a blank line typed by the user still
        // takes its height.
        if (layout.lineCount() == 0) lignes.emplace_back();
    }
    return lignes;
}

// ---- The class's appraisal editor ---------------------------------------------------------------

TMemoAppreciationClient::TMemoAppreciationClient(TFicheBulletinClient* fiche, QWidget* parent) : QTextEdit(parent), fiche_(fiche) {
    // Plain text only: pasted formatting is dropped, and the text counted below is the same as the
    // text saved.
    setAcceptRichText(false);
    QObject::connect(this, &QTextEdit::textChanged, this, [this] {
        if (isReadOnly()) return;
        fiche_->AppreciationGeneraleModifiee = true;
        const QString t = toPlainText();
        if (t.size() > 255) {
            // Replacing the text would raise textChanged again, so signals are blocked for the
            // time of the cut. A paste that brings the text to 300 characters keeps the first 255,
            // and the cursor is sent to the end because setPlainText puts it back at the start.
            const QSignalBlocker b(this);
            setPlainText(t.left(255));
            moveCursor(QTextCursor::End);
        }
    });
}

void TMemoAppreciationClient::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & Qt::ShiftModifier)) {
        fiche_->EnregistreAppreciation();
        // Must be set before the focus moves: setFocus makes this box lose the focus, which calls
        // MemoAppreciationExit. The flag tells that call the text has just been saved. Shift with
        // Enter does not come here and inserts a new line.
        fiche_->EntreeVientDeSauver = true;
        fiche_->ListeBulletinClient->Liste->setFocus();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        insertPlainText("\n");
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void TMemoAppreciationClient::focusOutEvent(QFocusEvent* e) {
    QTextEdit::focusOutEvent(e);
    fiche_->MemoAppreciationExit();
}

void TMemoAppreciationClient::mousePressEvent(QMouseEvent* e) {
    fiche_->MemoAppreciationClick();
    QTextEdit::mousePressEvent(e);
}

// ---- The form ----------------------------------------------------------------------------------

TFicheBulletinClient::TFicheBulletinClient() {
    setObjectName("FicheBulletinClient");
    resize(980, 600);
    PanelBulletinClient = vcl::Child<TVyxPanel>(this, "PanelBulletinClient");
    PanelBulletinClient->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreBulletinClient = vcl::Child<TVyxPanel>(PanelBulletinClient, "PanelTitreBulletinClient");
    PanelTitreBulletinClient->Font().SetStyle(fsBold);
    CheckBoxAssisantSaisieClient = vcl::Child<vcl::TCheckBox>(PanelTitreBulletinClient, "CheckBoxAssisantSaisieClient")
            .Caption(T_EcnAffBulletinClient("EcnAffBulletinClientAssistant"));
    PanelListeEleve = vcl::Child<TVyxPanel>(PanelBulletinClient, "PanelListeEleve");
    PanelListeEleve->SetBevelOuter(TBevelCut::bvNone);
    ListeBulletinClient = vcl::Child<TVyxSortedStringList>(PanelListeEleve, "ListeBulletinClient");
    ListeBulletinClient->SetNombreTris(1);
    ListeBulletinClient->Liste->SetFixedCols(0);
    ListeBulletinClient->Liste->SetFixedRows(1);
    ListeBulletinClient->Liste->SetScrollBars(TScrollStyle::ssVertical);
    const auto panneau = [this](const char* nom, TVyxPanel*& p, vcl::TLabel*& label, const char* nomLabel, TVyxPanel*& valeur,
                                const char* nomValeur, const char* cle) {
        p = new TVyxPanel(PanelBulletinClient);
        p->SetName(nom);
        label = new vcl::TLabel(p);
        label->SetName(nomLabel);
        label->SetCaption(T_EcnAffBulletinClient(cle));
        valeur = new TVyxPanel(p);
        valeur->SetName(nomValeur);
        valeur->Font().SetStyle(fsBold);
    };
    panneau("PanelMoyenne", PanelMoyenne, Label1, "Label1", Panel1, "Panel1", "EcnAffBulletinClientMoyenneGenerale");
    panneau("PanelMoyenneInf", PanelMoyenneInf, Label2, "Label2", Panel3, "Panel3", "EcnAffBulletinClientMoyennePlusBasse");
    panneau("PanelMoyenneSup", PanelMoyenneSup, Label3, "Label3", Panel5, "Panel5", "EcnAffBulletinClientMoyennePlusHaute");
    LabelAppreciationGene = vcl::Child<vcl::TLabel>(PanelBulletinClient, "LabelAppreciationGene");
    MemoAppreciation = new TMemoAppreciationClient(this, PanelBulletinClient);
    MemoAppreciation->setObjectName("MemoAppreciation");
    // A hidden editor, shown over a cell only during the spell check. The checker's dialog works
    // on a text editor, while the cells are only painted.
    AddictRichEditCorrecteur = vcl::Child<QTextEdit>(PanelListeEleve, "AddictRichEditCorrecteur");
    AddictRichEditCorrecteur->setAcceptRichText(false);
    AddictRichEditCorrecteur->hide();

    const bool assistant = AdministrationEcrans.AutoriseAssistantAppreciation() && !AdministrationEcrans.AccesConsultation();
    CheckBoxAssisantSaisieClient->SetVisible(assistant);
    QObject::connect(CheckBoxAssisantSaisieClient, &QCheckBox::clicked, this, [this] { CheckBoxAssisantSaisieClientClick(); });
    if (AdministrationEcrans.AutoriseCorrecteurOrthographique() && CorrectionPendantLaFrappe) {
        AttacherCorrecteur(MemoAppreciation);
        AttacherCorrecteur(AddictRichEditCorrecteur);
    }

    auto* l = ListeBulletinClient;
    l->SurSelection = [this](vcl::TObject*) { ListeBulletinClientSurSelection(); };
    l->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) { ListeBulletinClientSurTrierColonnes(); };
    l->SurContinuerEdition = ContinuerEditionBc;
    l->Liste->ShowVyxHint = false;
    // Without tracking, Qt sends mouse moves only while a button is held, and the forbidden sign
    // would not appear on a simple pass. The filter has the form as parent and is destroyed with
    // it.
    l->Liste->Client()->setMouseTracking(true);
    l->Liste->Client()->installEventFilter(new SourisListeBc(this));
    DeclarerColonnesSaisieBulletinClient();
    for (size_t k = 0; k < 3; ++k) {
        auto* b = new QToolButton(l->Liste);
        b->setObjectName(QString("BoutonAffectation%1").arg(k + 1));
        b->setAutoRaise(true);
        b->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
        b->setToolTip(QString::fromStdString(T_EcnAffBulletinClient("EcnAffBulletinClientAffecterUneApp")));
        b->setCursor(Qt::PointingHandCursor);
        b->setGeometry(0, 2, 16, 16);
        b->hide();
        // Each button keeps its own copy of the number, from 0 to 2; the click handler adds 1 to
        // get the genre.
        const int tag = int(k);
        QObject::connect(b, &QToolButton::clicked, this, [this, tag] { BoutonAffectationClick(tag); });
        BoutonsAffectation[k] = b;
    }
    // The row calculations need a font and column widths that only the screen has, and ask for
    // them through these two functions. The second captures the form, which is sound because
    // Contexte is a member and does not outlive it.
    Contexte.Envelopper = EnvelopperAppreciationClient;
    Contexte.LargeurColonne = [this](int genre) {
        return ListeBulletinClient->LireLargeurColonneNommee(kColonnesAppreciationEcnAffBulletinClient[size_t(genre - 1)]);
    };
}

TFicheBulletinClient::~TFicheBulletinClient() {
    // The shared pointer is cleared only if it aims at this form's context. Another owner's
    // context, such as a printout's, is left in place.
    if (ContexteBulletinClientCourant == &Contexte) ContexteBulletinClientCourant = nullptr;
}

// With one title row, grid row 1 is index 0 and grid row 0 gives -1, as does a row past the end.
// The sign is tested before the conversion to size_t, which would turn a negative into a huge
// number. GrilleDeLigne does the reverse without any check.
int TFicheBulletinClient::LigneDeGrille(int row) const {
    const int i = row - ListeBulletinClient->Liste->FixedRows();
    return i >= 0 && size_t(i) < Contexte.Lignes.size() ? i : -1;
}

int TFicheBulletinClient::GrilleDeLigne(int ligne) const { return ligne + ListeBulletinClient->Liste->FixedRows(); }

void TFicheBulletinClient::DeclarerColonnesSaisieBulletinClient() {
    auto* l = ListeBulletinClient;
    struct Col {
        const char* nom;
        int largeur;
    } const colonnes[] = {{"ColNomEleve", 120},        {"ColNomClasse", 120},       {"ColNbDevoirs", 120},
                          {"ColEvolution", 50},        {"ColRappelMoyenneT1", 50},  {"ColRappelMoyenneT2", 50},
                          {"ColMoyenneEleve", 50},     {"ColMoyenneAnnuelle", 50},  {kColonnesAppreciationEcnAffBulletinClient[0], 100},
                          {kColonnesAppreciationEcnAffBulletinClient[1], 100}, {kColonnesAppreciationEcnAffBulletinClient[2], 100}};
    const bool saisie = !AdministrationEcrans.AccesConsultation();
    for (const Col& c : colonnes) {
        // The drawing functions run long after this loop, so each captures its own copy of the
        // name.
        const std::string nom = c.nom;
        TEditionColonne edition;
        if (saisie && GenreDeColonneBc(nom)) edition = EditerAppreciationBc;
        if (saisie && nom == "ColEvolution") edition = EditerEvolutionBc;
        l->AjouterColonne(
            nom, c.largeur, [nom](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) { DessinerTitreBc(liste, r, TitreColonneBc(nom)); },
            nullptr,
            [nom](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) {
                DessinerCelluleBc(nom, liste, col, row, r, etat);
            },
            edition, "");
        // An empty edition function converts to false. In consultation no function is set, so no
        // column is editable, and the editing option further down is not set either.
        l->DefinirColonneNommeeEditable(nom, bool(edition));
    }
    l->DefinirLibelleTri(1, T_EcnAffBulletinClient("TvlConstTri1A"));
    l->DefinirColonneTri(1, ColonneTri);
    l->Liste->SetVyxOptions(saisie ? (AvecMultiSelec | AvecModification) : AvecMultiSelec);
    if (saisie) l->Liste->SetOptions(l->Liste->Options() | goEditing);
}

void TFicheBulletinClient::AdapterSaisieBulletinClient() {
    const size_t k = size_t(ClasseLargeurBcEcnAffBulletinClient() - 1);
    // One entry per width class, from 1 to 6. Class 4, for example, gives 200 pixels to the name
    // and 40 to each average.
    static constexpr std::array<int, 6> kNom = {100, 100, 140, 200, 250, 310}, kClasse = {40, 40, 40, 50, 60, 70},
                                        kDevoirs = {45, 45, 40, 40, 50, 50}, kNumerique = {40, 40, 35, 40, 45, 45};
    static constexpr std::array<int, 6> kHauteurs = {14, 14, 14, 16, 16, 16};
    auto* l = ListeBulletinClient;
    l->EcrireLargeurColonneNommee("ColNomEleve", kNom[k]);
    l->EcrireLargeurColonneNommee("ColNomClasse", kClasse[k]);
    l->EcrireLargeurColonneNommee("ColNbDevoirs", kDevoirs[k]);
    for (const char* n : {"ColEvolution", "ColRappelMoyenneT1", "ColRappelMoyenneT2", "ColMoyenneEleve", "ColMoyenneAnnuelle"})
        l->EcrireLargeurColonneNommee(n, kNumerique[k]);
    HauteurLigne = kHauteurs[size_t(ClasseHauteurBc() - 1)];
    ContexteBulletinClient* garde = ContexteBulletinClientCourant;
    ContexteBulletinClientCourant = &Contexte;
    const int actives = Contexte.NombreAppreciationsActives;
    // The space left for appraisals is shared equally among the active ones: 500 pixels for 3
    // gives 167 after rounding. With none active the division is skipped and 100 is used. The
    // calculation reads the current context, hence the exchange around it.
    const int largeur = actives ? int(std::lround(double(bc::CalculerLargeurAppreciations()) / actives)) : 100;
    ContexteBulletinClientCourant = garde;
    for (const char* n : kColonnesAppreciationEcnAffBulletinClient) l->EcrireLargeurColonneNommee(n, largeur);
    l->Liste->EcrireHauteurLigne(0, HauteurLigne + 4);
}

void TFicheBulletinClient::AfficherColonnesSaisieBulletinClient() {
    auto* l = ListeBulletinClient;
    const uint16_t c = Contexte.Colonnes;
    const uint32_t p = PeriodeBc();
    l->AfficherColonneNommee("ColNomClasse", c & kColBcClasse);
    l->AfficherColonneNommee("ColMoyenneAnnuelle", c & kColBcAnnuelle);
    // These three are hidden first, then shown again if the period has something to compare with.
    // Periods 2, 3 and 5 can show the first reminder and the evolution, period 3 the second
    // reminder as well, and the others none. The bits in Contexte.Colonnes still have the last
    // word.
    l->AfficherColonneNommee("ColRappelMoyenneT1", false);
    l->AfficherColonneNommee("ColRappelMoyenneT2", false);
    l->AfficherColonneNommee("ColEvolution", false);
    if (p == 2 || p == 3 || p == 5) {
        l->AfficherColonneNommee("ColRappelMoyenneT1", c & kColBcRappel1);
        l->AfficherColonneNommee("ColEvolution", c & kColBcEvolution);
    }
    if (p == 3) l->AfficherColonneNommee("ColRappelMoyenneT2", c & kColBcRappel2);
    const bool assistant = AdministrationEcrans.AutoriseAssistantAppreciation();
    for (size_t k = 0; k < 3; ++k) {
        const bool montree = c & (kColBcAppreciationA << k);
        l->AfficherColonneNommee(kColonnesAppreciationEcnAffBulletinClient[k], montree);
        QToolButton* b = BoutonsAffectation[k];
        b->setVisible(assistant && montree);
        // In Qt isVisible is also false while a parent is hidden, even after setVisible(true). The
        // button is therefore placed only when really on screen, and PanelBulletinClientPreResize
        // calls this method again at each layout.
        if (b->isVisible()) {
            b->move(l->Liste->LireAbscisseColonneNommee(kColonnesAppreciationEcnAffBulletinClient[k]) + 1, 2);
            b->raise();
        }
    }
}

void TFicheBulletinClient::AfficherMoyennesSaisieBulletinClient() {
    ContexteBulletinClient* garde = ContexteBulletinClientCourant;
    ContexteBulletinClientCourant = &Contexte;
    Panel1->SetCaption(bc::LireMoyenneClasse());
    Panel3->SetCaption(bc::LireMoyennePlusBasse());
    Panel5->SetCaption(bc::LireMoyennePlusHaute());
    ContexteBulletinClientCourant = garde;
}

void TFicheBulletinClient::ActualiserLignesSaisieBulletinClient() {
    auto* l = ListeBulletinClient;
    const int n = int(Contexte.Lignes.size());
    // Resizing the rows may repaint the list, and painting changes the current row, so the
    // position is saved around it.
    bc::LignesBulletinClientSauverPosition();
    l->DefinirNombreLignes(n, 2, 0);
    // The height is the row's number of text lines plus 4 pixels: three lines of 14 give 46.
    // Lignes must be up to date, so the wrapping has to be computed before this call.
    for (int i = 0; i < n; ++i) l->Liste->EcrireHauteurLigne(GrilleDeLigne(i), Contexte.Lignes[size_t(i)].Lignes * HauteurLigne + 4);
    bc::LignesBulletinClientRestaurerPosition();
    l->Invalidate();
}

void TFicheBulletinClient::AfficherAppreciationGeneraleSaisieBulletinClient() {
    const uint32_t service = ServiceSelectionneBc();
    const uint32_t classe = ClasseServiceBc(service);
    const uint32_t periode = PeriodeBc();
    LabelAppreciationGene->SetCaption(T_EcnAffBulletinClient("EcnAffBulletinAppreciationGene") + " " + NomClasseBc(classe) + " pour le " +
                                      LibelleServiceBc(service) + " :");
    const bool droit = service && classe && AdministrationEcrans.AutoriseSaisieAppreciationGeneraleClasse(service, classe);
    LabelAppreciationGene->setEnabled(droit);
    std::string texte;
    if (service && classe && AppreciationTrouver(service, 0, kGenreClasse, classe, periode)) {
        const Appreciation& a = AppreciationCourante();
        // The record found is compared on each key, and must not be marked deleted, before its
        // text is used. Otherwise the box could show another class's or another period's text and
        // then save it back under this one.
        if (!a.Supprime && a.Eleve == 0 && a.Service == service && a.Genre == kGenreClasse && a.Classe == classe && a.Periode == periode)
            texte = bc::CouperAppreciation(a.Texte.Texte(), 255);
    }
    {
        // Filling the box is not an entry by the user. With signals blocked the textChanged
        // handler does not run, and the flag is cleared just after, so that leaving the box saves
        // nothing.
        const QSignalBlocker b(MemoAppreciation);
        MemoAppreciation->setPlainText(QString::fromStdString(texte));
    }
    AppreciationGeneraleModifiee = false;
    // EnregistreAppreciation and the spell check both rely on this read-only state. It is set
    // without the right to enter, or when the period is closed for the class; with no single
    // service chosen droit is false, so the empty box is locked too.
    MemoAppreciation->setReadOnly(!droit || TesterClotureAppreciationsPeriodeClasse(periode, classe));
}

void TFicheBulletinClient::PanelBulletinClientPreResize() {
    const int w = PanelBulletinClient->Width(), h = PanelBulletinClient->Height();
    // The widths and the visible columns come first, because the list's total width and the column
    // positions read below depend on them.
    AdapterSaisieBulletinClient();
    AfficherColonnesSaisieBulletinClient();
    PanelTitreBulletinClient->SetBounds(0, 0, w, 20);
    CheckBoxAssisantSaisieClient->SetBounds(std::max(0, w - 180), 1, 176, 18);
    const bool general = VueClassesBc() && MemoAppreciation->isVisible();
    // Height kept under the list: 26 for the averages, plus 79 when the class's appraisal is
    // shown. In a panel 600 high the list gets 600 - 28 - 105 = 467, the averages start at 499,
    // the label at 525 and the box at 543, ending exactly at 600.
    const int bas = 22 + 4 + (general ? 18 + 57 + 4 : 0);
    const int largeurListe = std::min(std::max(0, w - 8), ListeBulletinClient->CalculerLargeurTotale() + 24);
    const int hauteurListe = std::max(40, h - 20 - 8 - bas - 16 + 16);
    PanelListeEleve->SetBounds(4, 28, largeurListe, hauteurListe);
    ListeBulletinClient->SetBounds(0, 0, largeurListe, hauteurListe);
    ListeBulletinClient->Disposer();
    int y = 28 + hauteurListe + 4;
    auto* l = ListeBulletinClient->Liste;
    const int debut = l->LireAbscisseColonneNommee("ColNomEleve");
    const int colMoyenne = l->LireAbscisseColonneNommee("ColMoyenneEleve");
    const int finMoyenne = colMoyenne + ListeBulletinClient->LireLargeurColonneNommee("ColMoyenneEleve");
    int x = 4;
    // The class average sits right under the column of averages. If the names start at 0 and that
    // column runs from 180 to 220, the value is placed at 180 with a width of 40, and the lowest
    // average follows at x = 228. When this panel is hidden the next one starts at 4.
    if (PanelMoyenne->isVisible()) {
        PanelMoyenne->SetBounds(4 + debut, y, std::max(60, finMoyenne - debut), 22);
        Label1->SetBounds(4, 3, std::max(0, colMoyenne - debut - 8), 16);
        Panel1->SetBounds(std::max(0, colMoyenne - debut), 1, std::max(30, finMoyenne - colMoyenne), 20);
        x = 4 + std::max(60, finMoyenne - debut) + 4;
    }
    PanelMoyenneInf->SetBounds(x, y, 180, 22);
    PanelMoyenneSup->SetBounds(x + 184, y, 180, 22);
    for (auto [p, label, valeur] : {std::tuple{PanelMoyenneInf, Label2, Panel3}, std::tuple{PanelMoyenneSup, Label3, Panel5}}) {
        (void)p;
        label->SetBounds(4, 3, 120, 16);
        valeur->SetBounds(126, 1, 52, 20);
    }
    y += 26;
    LabelAppreciationGene->SetBounds(4, y, largeurListe, 16);
    MemoAppreciation->setGeometry(4, y + 18, largeurListe, 57);
}

void TFicheBulletinClient::CheckBoxAssisantSaisieClientClick() {
    AdministrationEcrans.ActiverAssistantAppreciation(CheckBoxAssisantSaisieClient->Checked());
}

void TFicheBulletinClient::ListeBulletinClientSurSelection() {
    std::vector<uint32_t> eleves;
    auto* l = ListeBulletinClient;
    for (int k = 1; k <= l->NombreLignesSelectionnees(); ++k) {
        const int r = l->LigneSelectionnee(k);
        // Selected rows are counted from 1 in the list and from 0 in Lignes. The range test drops
        // a number the rows no longer cover, which can happen between a rebuild and the new
        // selection.
        if (r >= 1 && size_t(r) <= Contexte.Lignes.size()) eleves.push_back(Contexte.Lignes[size_t(r - 1)].EleveRecord);
    }
    // The selection is published for the other screens, and ActualiserSaisieBulletinClient reads
    // it back to select the same students after a rebuild.
    SelectionRessources[kVueRessourceEleves].Definir(eleves);
    ContexteBulletinClient* garde = ContexteBulletinClientCourant;
    ContexteBulletinClientCourant = &Contexte;
    const int courante = LigneDeGrille(l->Liste->Courante().Y);
    const bool modifiable = bc::AllerLigneBulletinClient(courante) && bc::LigneBulletinClientCourante()->Modifiable;
    ContexteBulletinClientCourant = garde;
    const bool actif = !eleves.empty() && AccesEnModification() && modifiable;
    for (QToolButton* b : BoutonsAffectation) b->setEnabled(actif);
}

void TFicheBulletinClient::ListeBulletinClientSurTrierColonnes() {
    std::string col = ListeBulletinClient->LireColonneTri(1);
    // Sorting on an appraisal is refused: the list is set back to the student's name. The choice
    // goes to the form and to the context, because each refresh copies the form's value over the
    // context's.
    if (GenreDeColonneBc(col)) {
        col = "ColNomEleve";
        ListeBulletinClient->DefinirColonneTri(1, col);
    }
    ColonneTri = col;
    Contexte.ColonneTri = col;
    ContexteBulletinClient* garde = ContexteBulletinClientCourant;
    ContexteBulletinClientCourant = &Contexte;
    bc::CalculerClesTriBulletinClient();
    ContexteBulletinClientCourant = garde;
    ActualiserLignesSaisieBulletinClient();
}

// Gives one generic appraisal to all the selected rows that accept it. The current row only
// decides whether the assistant opens; each selected row is then checked again on its own before
// it is written.
void TFicheBulletinClient::BoutonAffectationClick(int tag) {
    const int genre = tag + 1;
    auto* l = ListeBulletinClient;
    ContexteBulletinClientCourant = &Contexte;
    if (!bc::AllerLigneBulletinClient(LigneDeGrille(l->Liste->Courante().Y))) return;
    const LigneBulletinClient courante = *bc::LigneBulletinClientCourante();
    if (!courante.Modifiable) return;
    const uint32_t periode = PeriodeBc();
    if (TesterClotureAppreciationsPeriodeClasse(periode, courante.Classe)) return RefuserPeriodeClotureeBc();
    bool passer = false, accepte = false;
    NotesEcrans.OuvrirAssistantAppreciation(passer, accepte, genre, false, 1);
    // Compared with this form, not just with null: while the assistant was open the sheet may have
    // been closed, or closed and created again. In either case no member may be touched.
    if (F_EcnAffBulletinClient() != this) return;
    ContexteBulletinClientCourant = &Contexte;
    if (accepte) {
        const std::string texte = TexteAssistantBc();
        TPositionSauvee eleves(UniteEleves().Table());
        for (int k = 1; k <= l->NombreLignesSelectionnees(); ++k) {
            if (!bc::AllerLigneBulletinClient(l->LigneSelectionnee(k) - 1)) continue;
            const LigneBulletinClient& ligne = *bc::LigneBulletinClientCourante();
            // each row in its own class, which may be closed while the current row's is not
            if (!ligne.Modifiable || !ligne.BlocsActifs[size_t(genre - 1)] ||
                TesterClotureAppreciationsPeriodeClasse(periode, ligne.Classe))
                continue;
            EcrireAppreciationLigneBc(genre, periode, texte);
        }
        BaseModifieeBc();
    }
    ActualiserLignesSaisieBulletinClient();
}

// Only explains the refusal. The box is already read-only in these cases, and the click then goes
// on to the editor, so the text can still be selected.
void TFicheBulletinClient::MemoAppreciationClick() {
    const uint32_t service = ServiceSelectionneBc();
    const uint32_t classe = ClasseServiceBc(service);
    if (TesterClotureAppreciationsPeriodeClasse(PeriodeBc(), classe)) return RefuserPeriodeClotureeBc();
    if (!AdministrationEcrans.AutoriseSaisieAppreciationGeneraleClasse(service, classe)) {
        QApplication::beep();
        AfficherMessage(true, T_EcnAffBulletinClient("EcnAffBulletinClientSaisieImpossibleSurClasse"), "", gmSimple, mbOK);
    }
}

void TFicheBulletinClient::MemoAppreciationExit() {
    // The flag covers a single loss of focus, the one caused by Enter. It is cleared here so that
    // the next one saves as usual.
    if (EntreeVientDeSauver) {
        EntreeVientDeSauver = false;
        return;
    }
    if (AppreciationGeneraleModifiee) EnregistreAppreciation();
}

void TFicheBulletinClient::EnregistreAppreciation() {
    // The first test stops a save from starting inside another, since losing the focus during a
    // save leads back here. The flag is lowered on the last line, so no return may be added
    // between the two.
    if (SauvegardeEnCours || MemoAppreciation->isReadOnly()) return;
    SauvegardeEnCours = true;
    TPositionSauvee services(UniteServices().Table());
    const uint32_t service = ServiceSelectionneBc();
    const uint32_t classe = ClasseServiceBc(service);
    const uint32_t periode = PeriodeBc();
    if (service && classe && !TesterClotureAppreciationsPeriodeClasse(periode, classe) &&
        AdministrationEcrans.AutoriseSaisieAppreciationGeneraleClasse(service, classe)) {
        const std::string texte = bc::CouperAppreciation(MemoAppreciation->toPlainText().toStdString(), 255);
        TPositionSauvee position(UniteAppreciations().Table());
        bool existe = AppreciationTrouver(service, 0, kGenreClasse, classe, periode);
        // The find alone is not enough: the record must be live and match each key. If not, the
        // text is treated as new, and another appraisal is left untouched.
        if (existe) {
            const Appreciation& a = AppreciationCourante();
            existe = !a.Supprime && a.Eleve == 0 && a.Service == service && a.Genre == kGenreClasse && a.Classe == classe &&
                     a.Periode == periode;
        }
        // Four cases: a stored text emptied is deleted, a different one is changed, a new text
        // without a record is created, and an equal or still empty text writes nothing. The flag
        // is cleared only inside this branch, so a refused save stays marked as unsaved.
        if (existe && texte.empty()) SupprimerAppreciation();
        else if (existe && AppreciationCourante().Texte.Texte() != texte) ModifierIntituleAppreciation(texte);
        else if (!existe && !texte.empty()) CreerAppreciation(0, classe, service, kGenreClasse, periode, texte);
        AppreciationGeneraleModifiee = false;
        BaseModifieeBc();
    }
    SauvegardeEnCours = false;
}

// ---- Docking, refresh --------------------------------------------------------------------------

namespace {

// The sheet takes the host's right part, the classes' or groups' list (the argument) and the
// service chooser docked in the zone around it. The host is laid out by the entry sheet after the
// view is shown (and again with the window): the screen follows its size.
TEcranAncre<TFicheBulletinClient> ecranBulletinClient = [] {
    using F = TFicheBulletinClient;
    // The two addresses are those of the globals tested all over the code, so the docking object
    // and the functions here share one state. The callbacks below are its steps: create, place,
    // show, remove, give back and resize.
    TEcranAncre<F> e(&FicheBulletinClient, &gAncreBc);
    e.Panneaux = {&F::PanelBulletinClient};
    e.Masquer = true;
    e.SuivreTailleHote = true;
    e.SurCreer = [](F&, QWidget*, int32_t vueRessource) {
        // Comes before the other steps because they read it: VueClassesBc, the choice of the list
        // and the title all depend on the view asked for.
        gVueRessourceBc = vueRessource;
        VueBulletinCourante = vueRessource == kVueRessourceGroupes ? kVueBulletinServicesGroupes : kVueBulletinServicesClasses;
    };
    e.SurPoser = [](F& f, QWidget* hote, int32_t vueRessource) {
        SaisieBulletinClientAncree = true;
        // while it is docked over the classes, the print command prints no report card
        SousEcransBulletins.AppreciationsClasse = true;
        CalculerSaisieBulletinClient();
        QWidget* zone = hote->parentWidget() ? hote->parentWidget() : hote;
        SelectionnerVueRessource(vueRessource, zone, 0);
        AfficherListeServicesSelection(zone, false);
        if (TFicheListeRessources* liste = ListeRessourcesBc(); liste && liste->Liste)
            gSuiviRessourcesBc = QObject::connect(liste->Liste, &QListWidget::itemSelectionChanged, &f, [] {
                if (gAncreBc && ListeServicesSelectionAncree()) ActualiserListeServicesSelection(true);
            });
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) {
        // Layout before refresh: the rows are wrapped to the column widths, and those come from
        // the panel's size.
        DisposerSaisieBulletinClient();
        ActualiserSaisieBulletinClient(0);
    };
    e.SurRetirer = [](F& f) {
        // A pending appraisal is saved first, while the selected service and the period still tell
        // where it belongs. Freeing the rows and removing the chooser come after.
        if (f.AppreciationGeneraleModifiee && !f.EntreeVientDeSauver) f.EnregistreAppreciation();
        f.PanelBulletinClient->Hide();
        QObject::disconnect(gSuiviRessourcesBc);
        LibererSaisieBulletinClient();
        RetirerListeServicesSelection();
        SaisieBulletinClientAncree = false;
        SousEcransBulletins.AppreciationsClasse = false;
    };
    e.SurRendre = [](F&) {
        DeselectionnerVueRessource();
        // Reset only if the current view is still one of these two; a view that has already taken
        // the place keeps its own value.
        if (VueBulletinCourante == kVueBulletinServicesClasses || VueBulletinCourante == kVueBulletinServicesGroupes)
            VueBulletinCourante = kVueBulletinAucune;
    };
    e.SurRedimensionner = [](F&, QWidget*) { DisposerSaisieBulletinClient(); };
    return e;
}();

QWidget* HoteBc() { return ecranBulletinClient.Hote(); }

} // namespace

bool SaisieBulletinClientAffichee() { return gAncreBc; }

void AfficherSaisieBulletinClientClasses(QWidget* hote, int32_t argument) { AfficherSaisieBulletinClient(hote, argument, kVueRessourceClasses); }
void AfficherSaisieBulletinClientGroupes(QWidget* hote, int32_t argument) { AfficherSaisieBulletinClient(hote, argument, kVueRessourceGroupes); }

// The numeric argument is not used; the view's kind is what is passed to the docking object.
void AfficherSaisieBulletinClient(QWidget* hote, int32_t, int vueRessource) { ecranBulletinClient.Afficher(hote, vueRessource); }

void CalculerSaisieBulletinClient() {
    if (!F_EcnAffBulletinClient()) return;
    ContexteBulletinClientCourant = &F_EcnAffBulletinClient()->Contexte;
    if (ListeServicesSelectionAncree()) ActualiserListeServicesSelection(true);
    AfficherChoixClasseGroupe();
}

void LibererSaisieBulletinClient() {
    TFicheBulletinClient* f = F_EcnAffBulletinClient();
    if (f) {
        // The rows to free are those of the current context, so it is set to the form's first. It
        // is cleared afterwards so that no later reader works on freed rows by way of it.
        ContexteBulletinClientCourant = &f->Contexte;
        bc::LibererLignesBulletinClient();
        for (QToolButton* b : f->BoutonsAffectation) b->hide();
    }
    ContexteBulletinClientCourant = nullptr;
    MasquerChoixClasseGroupe();
}

void RetirerSaisieBulletinClient() { ecranBulletinClient.Retirer(); }

void DisposerSaisieBulletinClient() {
    TFicheBulletinClient* f = F_EcnAffBulletinClient();
    QWidget* hote = HoteBc();
    if (!gAncreBc || !f || !hote) return;
    // the width of the width class at the host's right edge; the service chooser keeps the rest
    static constexpr std::array<int, 6> kLargeurs = {400, 670, 820, 980, 1130, 1300};
    // Width class 3 asks for 820 pixels: in a host of 1200 the panel starts at 380, and in a host
    // of 700 it takes the whole 700 and starts at 0.
    const int w = std::min(kLargeurs[size_t(ClasseLargeurBcEcnAffBulletinClient() - 1)], hote->width());
    f->PanelBulletinClient->SetBounds(hote->width() - w, 0, w, hote->height());
    if (DispositionFenetrePrincipale) {
        const QWidget* zone = hote->parentWidget() ? hote->parentWidget() : hote;
        const int maximum = std::max(0, zone->width() - w - 10 - 20);
        // The chooser is resized only when its limit really changes, so repeated layouts at one
        // size do not move it. In a zone of 1400 with a panel of 820 the limit is 550.
        if (DispositionFenetrePrincipale->LargeurMaxChoixAncre != maximum) {
            DispositionFenetrePrincipale->LargeurMaxChoixAncre = maximum;
            if (ListeServicesSelectionAncree()) RedimensionnerListeServicesSelection();
        }
    }
    // the list docked in the zone takes its whole width: it keeps to the left of the grid
    const QWidget* zone = hote->parentWidget();
    // Done only when the list is a direct child of the zone, as its position is then in the same
    // coordinates as the host's. It stops 5 pixels before the panel, and never below a width of
    // zero.
    if (TFicheListeRessources* liste = ListeRessourcesBc(); liste && zone && liste->parentWidget() == zone)
        liste->resize(std::max(0, hote->x() + f->PanelBulletinClient->x() - 5 - liste->x()), liste->height());
    f->PanelBulletinClientPreResize();
}

// Rebuilds the sheet from the current choices. With no class in the classes view, no service,
// several services, or a service not marked in the period, it frees the rows, hides the controls
// and explains why in the title. With one marked service it builds and shows the rows.
void ActualiserSaisieBulletinClient(int32_t) {
    TFicheBulletinClient* f = F_EcnAffBulletinClient();
    if (!gAncreBc || !f || !ListeServicesSelectionAncree()) return;
    ContexteBulletinClientCourant = &f->Contexte;
    const auto toutCacher = [f] {
        for (QWidget* w : std::initializer_list<QWidget*>{f->PanelListeEleve, f->PanelMoyenne, f->PanelMoyenneInf, f->PanelMoyenneSup,
                                                          f->LabelAppreciationGene, f->MemoAppreciation, f->CheckBoxAssisantSaisieClient})
            w->hide();
        for (QToolButton* b : f->BoutonsAffectation) b->hide();
    };
    const bool assistantPermis = AdministrationEcrans.AutoriseAssistantAppreciation() && !AdministrationEcrans.AccesConsultation();
    const uint32_t periode = PeriodeBc();
    f->Contexte.VueGroupes = !VueClassesBc();
    f->Contexte.ColonneTri = f->ColonneTri;
    if (VueClassesBc() && SelectionRessources[kVueRessourceClasses].Nombre() == 0) {
        toutCacher();
        bc::LibererLignesBulletinClient();
        f->PanelTitreBulletinClient->SetCaption(T_EcnAffBulletinClient("EcnAffBulletinClientSelectionnezUneClasse"));
    } else if (const size_t n = SelectionServices.Services.size(); n == 1) {
        const uint32_t service = SelectionServices.Services.front();
        if (NotationInactiveBc(service, periode)) {
            toutCacher();
            bc::LibererLignesBulletinClient();
            f->PanelTitreBulletinClient->SetCaption(T_EcnAffBulletinClient("EcnAffBulletinClientServiceNotationInactif") + " " + NomPeriodeBc(periode));
        } else {
            f->PanelListeEleve->show();
            f->PanelMoyenne->setVisible(true);
            f->PanelMoyenneInf->show();
            f->PanelMoyenneSup->show();
            f->LabelAppreciationGene->setVisible(VueClassesBc());
            f->MemoAppreciation->setVisible(VueClassesBc());
            f->CheckBoxAssisantSaisieClient->setVisible(assistantPermis);
            {
                const QSignalBlocker b(f->CheckBoxAssisantSaisieClient);
                f->CheckBoxAssisantSaisieClient->SetChecked(AdministrationEcrans.EstAssistantAppreciationActif());
            }
            // The order counts from here: the rows tell which columns and averages exist, the
            // layout then fixes the widths, and only after it can the appraisals be wrapped to
            // those widths.
            bc::ConstruireLignesBulletinClient(service, periode, false);
            f->ListeBulletinClient->DefinirColonneTri(1, f->ColonneTri);
            f->AfficherMoyennesSaisieBulletinClient();
            f->AfficherColonnesSaisieBulletinClient();
            f->PanelBulletinClientPreResize();
            bc::CalculerLignesAppreciations(false);
            f->PanelTitreBulletinClient->SetCaption(T_EcnAffBulletinClient("EcnAffBulletinClientAppreciationPourLe") + " " + LibelleServiceBc(service));
            f->ListeBulletinClient->ViderSelection();
            const LongSet& choisis = SelectionRessources[kVueRessourceEleves].Ensemble();
            for (uint32_t k = 1; k <= choisis.Nombre; ++k)
                for (size_t i = 0; i < f->Contexte.Lignes.size(); ++i)
                    if (f->Contexte.Lignes[i].EleveRecord == choisis[k]) {
                        f->ListeBulletinClient->SelectionnerLigne(int(i) + 1);
                        break;
                    }
            f->ListeBulletinClientSurSelection();
        }
    } else {
        toutCacher();
        bc::LibererLignesBulletinClient();
        f->PanelTitreBulletinClient->SetCaption(n > 1 ? std::to_string(n) + " " + T_EcnAffBulletinClient("EcnAffBulletinClientServiceSelectionnesPourImpression")
                                                      : T_EcnAffBulletinClient("EcnAffBulletinClientSelectionnezUnService"));
    }
    if (AdministrationEcrans.AccesConsultation() || !AdministrationEcrans.AutoriseAssistantAppreciation())
        f->CheckBoxAssisantSaisieClient->hide();
    // These two calls run in each case, including the empty ones: the grid then drops to no rows,
    // and the general appraisal is emptied and locked when no single service is chosen.
    f->ActualiserLignesSaisieBulletinClient();
    f->AfficherAppreciationGeneraleSaisieBulletinClient();
}

// ---- Spell check -------------------------------------------------------------------------------

void LancerLeCorrecteur() {
    TFicheBulletinClient* f = F_EcnAffBulletinClient();
    if (!gAncreBc || !f) return;
    if (TesterSaisieEnCours()) {
        // An entry still open in a cell could overwrite a correction later, so it is closed first.
        // If it will not close, the check does not start.
        TerminerSaisieEnCours(false);
        if (TesterSaisieEnCours()) return;
    }
    spell::TCorrecteurOrthographique* correcteur = CorrecteurPartage();
    if (!correcteur || !correcteur->Charge()) {
        AfficherMessage(true, T_EcnAffBulletinClient("CorIndisponible"), T_EcnAffBulletinClient("CorTitre"), gmInformation, mbOK);
        return;
    }
    ContexteBulletinClientCourant = &f->Contexte;
    QTextEdit* zone = f->AddictRichEditCorrecteur;
    AttacherCorrecteur(zone);
    // The walk replaces the shared selection with each student in turn, so it is kept here in its
    // order and restored at the end, before the refresh that reads it.
    const std::vector<uint32_t> selection = SelectionRessources[kVueRessourceEleves].OrdreSelection();
    auto* l = f->ListeBulletinClient;
    l->EcrirePremiereLigneVisible(l->Liste->FixedRows());
    const uint32_t periode = PeriodeBc();
    // the cells to check, in list order then display order
    std::vector<std::pair<int, int>> cellules;
    // Collects positions, not rows, since each dialog can move the current row. Rows that cannot
    // be modified, hidden columns and inactive blocks are left out, so no correction is written
    // where typing is refused.
    for (size_t i = 0; i < f->Contexte.Lignes.size(); ++i) {
        const LigneBulletinClient& ligne = f->Contexte.Lignes[i];
        if (!ligne.Modifiable) continue;
        for (int genre = 1; genre <= 3; ++genre)
            if (l->EstColonneNommeeAffichee(kColonnesAppreciationEcnAffBulletinClient[size_t(genre - 1)]) && ligne.BlocsActifs[size_t(genre - 1)])
                cellules.emplace_back(int(i), genre);
    }
    bool arrete = false;
    for (size_t k = 0; k < cellules.size() && !arrete; ++k) {
        const auto [i, genre] = cellules[k];
        if (!bc::AllerLigneBulletinClient(i)) continue;
        const std::string avant = bc::LireAppreciationLigne(genre);
        zone->setPlainText(QString::fromStdString(avant));
        SelectionRessources[kVueRessourceEleves].Remplacer(bc::LigneBulletinClientCourante()->EleveRecord);
        if (correcteur->Fautes(zone->toPlainText()).empty()) continue;
        const int row = f->GrilleDeLigne(i);
        const int col = l->LirePositionAfficheeColonne(l->LireNumeroColonne(kColonnesAppreciationEcnAffBulletinClient[size_t(genre - 1)])) - 1;
        // The row is scrolled into view before its rectangle is read; taken earlier, the rectangle
        // would be that of the old position and the editor would open over another cell.
        l->Liste->EcrirePremiereLigneVisible(std::max(l->Liste->FixedRows(), row));
        const TRect r = l->Liste->CalculerRectangleCellule(col, row);
        zone->setGeometry(r.Left + 3, l->Liste->LireHauteurLigne(0) + r.Top + 5, std::max(60, r.Width()), 200);
        zone->show();
        zone->raise();
        TDialogueCorrection d(zone, *correcteur, f);
        if (d.Suivante()) {
            d.exec();
            // closed by the user before the last mistake: the walk ends
            arrete = d.result() != QDialog::Accepted;
        }
        zone->hide();
        const std::string apres = zone->toPlainText().toStdString();
        // The dialog ran its own events, so the form's context is made current again and the row
        // is found again before writing.
        FC();
        // Words already corrected are written even when the user stopped the walk on this cell.
        // Only a stored appraisal is changed; none is created here, and a text left as it was is
        // not written.
        if (apres != avant && bc::AllerLigneBulletinClient(i)) {
            TPositionSauvee position(UniteAppreciations().Table());
            if (bc::TrouverAppreciationLigne(genre, periode)) {
                ModifierIntituleAppreciation(bc::CouperAppreciation(apres, bc::LongueurMaxAppreciationLigne()));
                bc::CalculerLignesAppreciationsLigne(1, periode, false);
                BaseModifieeBc();
            }
        }
    }
    // The class's appraisal comes last, and only if the walk was not stopped, the classes are
    // shown and the box can be written.
    if (!arrete && VueClassesBc() && !f->MemoAppreciation->isReadOnly() &&
        !correcteur->Fautes(f->MemoAppreciation->toPlainText()).empty()) {
        const QString avant = f->MemoAppreciation->toPlainText();
        TDialogueCorrection d(f->MemoAppreciation, *correcteur, f);
        if (d.Suivante()) d.exec();
        if (f->MemoAppreciation->toPlainText() != avant) f->EnregistreAppreciation();
    }
    SelectionRessources[kVueRessourceEleves].Definir(selection);
    ActualiserSaisieBulletinClient(0);
}

// ---- Start-up ----------------------------------------------------------------------------------

void InscrireVuesSaisieBulletinClient() {
    for (int vue : {kVueBulletinServicesClasses, kVueBulletinServicesGroupes}) {
        // A view already registered is skipped, so this can be called more than once. Both views
        // share the same docking object and refresh function, and differ only in the function that
        // shows them.
        if (VueBulletinInscrite(vue)) continue;
        TVueCoquille v = ecranBulletinClient.Vue();
        v.Activer = vue == kVueBulletinServicesClasses ? AfficherSaisieBulletinClientClasses : AfficherSaisieBulletinClientGroupes;
        v.Actualiser = ActualiserSaisieBulletinClient;
        InscrireVueBulletin(vue, std::move(v));
    }
}

void InitialiserSaisieBulletinClient() {
    InscrireVuesSaisieBulletinClient();
    RegistreCoquille().AjouterCrochet(kCrochetActualiserSaisieBulletinClient, [](uint32_t) { ActualiserSaisieBulletinClient(0); });
    RegistreCoquille().AjouterRepondeur("BtnCorrecteur", {"SaisieBulletinClient",
                                                          [] { return gAncreBc && AdministrationEcrans.AutoriseCorrecteurOrthographique(); },
                                                          [](int32_t) { LancerLeCorrecteur(); }});
}

void FinaliserSaisieBulletinClient() {
    ecranBulletinClient.Finaliser();
    // Cleared after the docking object has finished, because removing the sheet still needs the
    // context to free its rows.
    ContexteBulletinClientCourant = nullptr;
}

} // namespace tvl
