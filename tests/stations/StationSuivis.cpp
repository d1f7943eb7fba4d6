// A station of a shared base showing the follow-up page of the school-life tab, run as a real process
// by the two-station tests of the follow-ups. Its user logs in through the login window; the tab is
// docked by a click on its button in a strip of tab buttons wired as the main window wires its own,
// the page by a click on its tab and the view by a click on its button. Facts and follow-ups are named
// by their idents, which every station of the base shares. One order a line on standard input, one
// answer line each, besides those of StationDisciplineCommune.h:
//   "vue N"                 the tab's button, the follow-up page's tab and the button of view N (1 per
//                           pupil, 2 unsettled) clicked: "ok", or "ko" and what failed
//   "fait"                  the first row of the view that stands for an absence or a lateness with no
//                           action yet: "ok GENRE IDENT"
//   "lignes"                the view's rows in display order, "kind:fact:follow-up:sending:reception:comment"
//                           joined by " ; " (idents; a follow-up without record "0")
//   "ajouter G F"           a click on the "add" mark of fact F's row (kind G), the chooser answered
//                           with the first sending kind and "Valider": "ok S" (the new follow-up), or
//                           "ko" and what failed
//   "commentaire S TEXTE"   a double click on follow-up S's comment cell, the text typed in place and
//                           Return: "ok" when the entry opened
//   "ajouter G F reception" the same, the first reception kind chosen
//   "reponse S"             a double click on follow-up S's reception kind, the chooser answered with
//                           the first reception kind and "Valider": "ok" when the chooser opened
//   "envoi S"               the same on S's sending kind, the first sending kind chosen
//   "aucune S"              the same on S's reception kind, its "none" row chosen
//   "regler G F"            a double click on the settled mark of fact F's row: "ok"
//   "supprimer S"           follow-up S's row chosen with the mouse, the Delete key, the question
//                           answered Yes: "ok" when asked
//   "suivi S"               S as this station holds it: "<sending> <reception> <comment>", or "absent"
//   "regle G F"             F's settled flag as this station holds it: "0", "1" or "absent"
//   "jour SEMAINE"          as the common order; "vue" then shows that week
//   "actualiser"            the view refreshed, the base not read again ("ok")
//   "prendre"               the other stations' changes taken in, the view left as it was ("ok")
//   "synchro"               the other stations' changes taken in, then the view refreshed ("ok")
//   "fin"                   ends the station
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "StationDisciplineCommune.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/followup/CellulesSuivis.h"
#include "schoollife/followup/ChoixActionSuivi.h"
#include "schoollife/followup/ChoixVueSuivi.h"
#include "schoollife/followup/LignesSuivis.h"
#include "schoollife/followup/ListeSuivisNonRegles.h"
#include "schoollife/followup/ListeSuivisParEleve.h"
#include "tables/UniteTable.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace {

using essai_discipline::BandeOnglets;
using essai_discipline::Dire;
using essai_discipline::Patienter;

tvl::TUniteTable* UniteFaitStationSuivis(uint8_t genre) {
    if (genre == tvl::kSuiviAbsence) return &tvl::UniteAbsences();
    if (genre == tvl::kSuiviRetard) return &tvl::UniteRetards();
    if (genre == tvl::kSuiviAbsenceRepas) return &tvl::UniteAbsencesRepas();
    return nullptr;
}

// The record's ident in its unit, 0 when it has none here: every record starts with its file key
// and its ident.
uint32_t IdentStationSuivis(tvl::TUniteTable* u, uint32_t numero) {
    if (!u || !u->Table() || numero == 0) return 0;
    tvl::TPositionSauvee garde(u->Table());
    if (!tvl::StockageAllerAuRecord(u->Table(), numero)) return 0;
    uint32_t ident = 0;
    std::memcpy(&ident, u->Tampon() + sizeof(int32_t), sizeof ident);
    return ident;
}

uint32_t NumeroStationSuivis(tvl::TUniteTable* u, uint32_t ident) {
    if (!u || !u->Table() || ident == 0) return 0;
    tvl::TPositionSauvee garde(u->Table());
    return u->TrouverParIdent(ident) ? tvl::StockageNumeroRecordCourant(u->Table()) : 0;
}

uint32_t NumeroSuiviStationSuivis(uint32_t ident) { return NumeroStationSuivis(&tvl::UniteSuivis(), ident); }

tvl::TVyxSortedStringList* ListeStationSuivis() { return tvl::ListeSuivisEnFace(); }

// The list's row (title rows counted) of the row table's display position, scrolled into sight.
int RangeeStationSuivis(tvl::TVyxSortedStringList* liste, uint32_t position) {
    if (!liste || position == 0) return 0;
    tvl::TVyxStringList* l = liste->Liste;
    const int rangee = int(position) + l->FixedRows() - 1;
    l->EcrirePremiereLigneVisible(std::max(l->FixedRows(), rangee - 2));
    Patienter();
    return rangee;
}

// A point of a cell in the list's client: its centre, or x on that row.
QPoint PointStationSuivis(tvl::TVyxSortedStringList* liste, int rangee, const std::string& colonne, int x = -1) {
    tvl::TVyxStringList* l = liste->Liste;
    tvl::vcl::TRect r;
    l->RectangleCellule(liste->LirePositionAfficheeColonne(liste->LireNumeroColonne(colonne)) - 1, rangee, r);
    return {x >= 0 ? x : (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// The display position of the fact's own row, 0 when the view does not show it.
uint32_t PositionFaitStationSuivis(uint8_t genre, uint32_t identFait) {
    const uint32_t fait = NumeroStationSuivis(UniteFaitStationSuivis(genre), identFait);
    for (const tvl::LigneSuivi& l : tvl::LignesSuivisDansLOrdre())
        if (l.NonRegle && l.Genre == genre && l.NumeroFait == fait && fait != 0) return tvl::PositionLigneSuivi(l.NumeroSuivi);
    return 0;
}

int32_t& SemaineStationSuivis() {
    static int32_t semaine = 0;
    return semaine;
}

std::string OuvrirVueStationSuivis(BandeOnglets& s, uint8_t vue) {
    if (!s.CliquerOnglet(tvl::kOngletVieScolaire)) return "ko sans onglet";
    auto* onglets = dynamic_cast<QTabWidget*>(tvl::OngletsVieScolaire());
    if (!onglets || !onglets->isTabVisible(tvl::kPageSuivi)) return "ko sans page";
    if (tvl::PageVieScolaireCourante() != tvl::kPageSuivi) {
        QTabBar* barre = onglets->tabBar();
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(tvl::kPageSuivi).center());
        Patienter();
    }
    if (!tvl::ChoixVueSuiviAffiche()) return "ko page " + std::to_string(tvl::PageVieScolaireCourante());
    // the user's period: today's week, which the absence grid, docked first, may have put elsewhere
    tvl::TypeDomaineHebdomadaire semaines{};
    semaines.Ajouter(SemaineStationSuivis());
    tvl::DefinirPeriodeVieScolaireDomaine(semaines);
    auto* b = s.fenetre->findChild<QToolButton*>(vue == tvl::kVueSuiviParEleve ? "BtnAffSuiviEleve" : "BtnAffSuiviEnCours");
    if (!b || !b->isVisible()) return "ko sans bouton";
    if (tvl::VueSuiviCourante() != vue) essai_discipline::Cliquer(b, b->rect().center());
    if (tvl::VueSuiviCourante() != vue || !ListeStationSuivis()) return "ko vue " + std::to_string(tvl::VueSuiviCourante());
    return "ok";
}

uint32_t IdentVuStationSuivis(uint32_t numero);

std::string LignesStationSuivis() {
    std::string t;
    for (const tvl::LigneSuivi& l : tvl::LignesSuivisDansLOrdre()) {
 t += (t.empty() ? "" : " ; ") + std::to_string(l.Genre) + ":" +
             std::to_string(IdentStationSuivis(UniteFaitStationSuivis(l.Genre), l.NumeroFait)) + ":" +
             std::to_string(l.NumeroSuivi ? IdentVuStationSuivis(l.NumeroSuivi) : 0) + ":" + std::to_string(l.Action) + ":" + std::to_string(l.ActionReponse) + ":" +
             l.Commentaire.Texte();
    }
    return t;
}

std::string FaitSansActionStationSuivis() {
    for (const tvl::LigneSuivi& l : tvl::LignesSuivisDansLOrdre())
        if (l.NonRegle && (l.Genre == tvl::kSuiviAbsence || l.Genre == tvl::kSuiviRetard) && tvl::LigneFaitAUnSeulSuivi(l) &&
            !tvl::LigneFaitRegle(l))
            return "ok " + std::to_string(l.Genre) + " " + std::to_string(IdentStationSuivis(UniteFaitStationSuivis(l.Genre), l.NumeroFait));
    return "ko sans fait";
}

// The chooser, once it shows, answered with the first kind of the list asked for, then "Valider".
// aucune: the receptions' "none" row.
bool RepondreChoixStationSuivis(bool reception, bool& vu, bool aucune = false) {
    tvl::TFicheDoubleSelection* f = tvl::FicheDoubleSelection;
    if (!f || !f->isVisible()) return false;
    vu = true;
    tvl::TVyxStringList* l = reception ? f->ListeDoubleSelection2 : f->ListeDoubleSelection;
    const std::vector<uint32_t>& v = reception ? f->Receptions : f->Envois;
    const auto i = std::find_if(v.begin(), v.end(), [aucune](uint32_t a) { return aucune ? a == 0 : a != 0; });
    if (i == v.end()) {
        QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
        return true;
    }
    tvl::vcl::TRect c;
    l->RectangleCellule(1, int(i - v.begin()) + l->FixedRows(), c);
    QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
    QApplication::processEvents();
    if (f->isVisible()) QTest::mouseClick(f->BoutonValider, Qt::LeftButton);
    return true;
}

std::string AjouterStationSuivis(uint8_t genre, uint32_t identFait, bool reception) {
    tvl::TVyxSortedStringList* liste = ListeStationSuivis();
    const uint32_t position = PositionFaitStationSuivis(genre, identFait);
    if (!liste || !position) return "ko sans ligne";
    const uint32_t fait = NumeroStationSuivis(UniteFaitStationSuivis(genre), identFait);
    const std::vector<uint32_t> avant = tvl::SuivisDuFait(genre, fait);
    const int rangee = RangeeStationSuivis(liste, position);
    bool vu = false;
    {
        essai_discipline::ReponseUnique r([&] { return RepondreChoixStationSuivis(reception, vu); });
        QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, PointStationSuivis(liste, rangee, "ColNom", 8));
        Patienter();
    }
    if (!vu) return "ko sans choix";
    for (uint32_t s : tvl::SuivisDuFait(genre, fait))
        if (std::find(avant.begin(), avant.end(), s) == avant.end()) return "ok " + std::to_string(IdentStationSuivis(&tvl::UniteSuivis(), s));
    return "ko rien de cree";
}

// Each follow-up row's ident as the view was last built, by the row's record number: a follow-up
// another station deleted, whose row this station still shows, is still named, and a number that
// another follow-up took since still names the one the row shows.
std::map<uint32_t, uint32_t>& VusStationSuivis() {
    static std::map<uint32_t, uint32_t> vus;
    return vus;
}

void NoterVusStationSuivis() {
    VusStationSuivis().clear();
    for (const tvl::LigneSuivi& l : tvl::LignesSuivisDansLOrdre())
        if (l.NumeroSuivi) VusStationSuivis()[l.NumeroSuivi] = IdentStationSuivis(&tvl::UniteSuivis(), l.NumeroSuivi);
}

uint32_t IdentVuStationSuivis(uint32_t numero) {
    const auto i = VusStationSuivis().find(numero);
    return i != VusStationSuivis().end() ? i->second : IdentStationSuivis(&tvl::UniteSuivis(), numero);
}

// The display position of the row that shows that follow-up, 0 without one.
uint32_t PositionVueStationSuivis(uint32_t identSuivi) {
    for (const auto& [numero, ident] : VusStationSuivis())
        if (ident == identSuivi) return tvl::PositionLigneSuivi(numero);
    return tvl::PositionLigneSuivi(NumeroSuiviStationSuivis(identSuivi));
}

std::string DoubleCliquerVuStationSuivis(uint32_t identSuivi, const std::string& colonne) {
    tvl::TVyxSortedStringList* liste = ListeStationSuivis();
    const uint32_t position = PositionVueStationSuivis(identSuivi);
    if (!liste || !position) return "ko sans ligne";
    const int rangee = RangeeStationSuivis(liste, position);
    QTest::mouseDClick(liste->Liste->Client(), Qt::LeftButton, {}, PointStationSuivis(liste, rangee, colonne));
    Patienter();
    return "ok";
}

std::string CommentaireStationSuivis(uint32_t identSuivi, const std::string& texte) {
    std::string r;
    bool tape = false;
    {
        essai_discipline::ReponseUnique saisie([&] {
            QWidget* champ = tvl::ChampSaisieTexte.data();
            if (!champ || !champ->isVisible()) return false;
            tape = true;
            QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(champ, QString::fromStdString(texte));
            QTest::keyClick(champ, Qt::Key_Return);
            return true;
        });
        r = DoubleCliquerVuStationSuivis(identSuivi, "ColCommentaire");
        QTest::qWait(100);
        Patienter();
    }
    return r != "ok" ? r : tape ? "ok" : "ko sans saisie";
}

// The kind of one part chosen in the chooser a double click on its cell opens.
std::string ActionStationSuivis(uint32_t identSuivi, bool reception, bool aucune) {
    bool vu = false;
    std::string r;
    {
        essai_discipline::ReponseUnique rep([&] { return RepondreChoixStationSuivis(reception, vu, aucune); });
        r = DoubleCliquerVuStationSuivis(identSuivi, reception ? "ColActionReponse" : "ColAction");
    }
    return r != "ok" ? r : vu ? "ok" : "ko sans choix";
}

std::string ReglerStationSuivis(uint8_t genre, uint32_t identFait) {
    tvl::TVyxSortedStringList* liste = ListeStationSuivis();
    const uint32_t position = PositionFaitStationSuivis(genre, identFait);
    if (!liste || !position) return "ko sans ligne";
    const int rangee = RangeeStationSuivis(liste, position);
    QTest::mouseDClick(liste->Liste->Client(), Qt::LeftButton, {}, PointStationSuivis(liste, rangee, "ColRA"));
    Patienter();
    return "ok";
}

int& QuestionsStationSuivis() {
    static int n = 0;
    return n;
}

std::string SupprimerStationSuivis(uint32_t identSuivi) {
    tvl::TVyxSortedStringList* liste = ListeStationSuivis();
    const uint32_t position = PositionVueStationSuivis(identSuivi);
    if (!liste || !position) return "ko sans ligne";
    const int rangee = RangeeStationSuivis(liste, position);
    QTest::mouseClick(liste->Liste->Client(), Qt::LeftButton, {}, PointStationSuivis(liste, rangee, "ColCommentaire"));
    Patienter();
    const int avant = QuestionsStationSuivis();
    QTest::keyClick(liste->Liste, Qt::Key_Delete);
    Patienter();
    return QuestionsStationSuivis() > avant ? "ok" : "ko sans question";
}

std::string SuiviStationSuivis(uint32_t identSuivi) {
    const auto s = tvl::LireEnregistrement<tvl::Suivi>(NumeroSuiviStationSuivis(identSuivi));
    if (!s) return "absent";
    return std::to_string(s->ActionEnvoi) + " " + std::to_string(s->ActionReception) + " " + s->Commentaire.Texte();
}

std::string RegleStationSuivis(uint8_t genre, uint32_t identFait) {
    tvl::TUniteTable* u = UniteFaitStationSuivis(genre);
    const uint32_t n = NumeroStationSuivis(u, identFait);
    if (!n) return "absent";
    tvl::TPositionSauvee garde(u->Table());
    tvl::StockageAllerAuRecord(u->Table(), n);
    const uint8_t regle = genre == tvl::kSuiviAbsence  ? tvl::EnregistrementCourant<tvl::Absence>(u->Table()).Regle
                          : genre == tvl::kSuiviRetard ? tvl::EnregistrementCourant<tvl::Retard>(u->Table()).Regle
                                                       : tvl::EnregistrementCourant<tvl::AbsenceRepas>(u->Table()).Regle;
    return regle ? "1" : "0";
}

void ActualiserStationSuivis() {
    tvl::ActualiserSuivisNonRegles();
    tvl::ActualiserSuivisParEleve();
    Patienter();
    NoterVusStationSuivis();
}

} // namespace

int main(int argc, char** argv) {
    essai_discipline::DemarrerStationDiscipline();
    QApplication app(argc, argv);
    essai_discipline::InstallerStationDiscipline();
    // a question is answered Yes (the deletion's), an information box OK; each is kept
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
        std::fprintf(stderr, "message: %s\n", texte.c_str());
        essai_discipline::MessagesStation().push_back(texte);
        if (boutons & tvl::mbOui) {
            ++QuestionsStationSuivis();
            return int(tvl::vcl::mrYes);
        }
        return int(tvl::vcl::mrOk);
    };
    auto station = std::make_unique<BandeOnglets>();
    // the shell's refresh of the view in front, as the main window wires it
    tvl::CoquilleEcrans.ActualiserVueCourante = [&station](bool, int32_t argument) {
        if (station->ongletCourant == 0) return;
        const tvl::TVueCoquille& vue = tvl::RegistreCoquille().VueOnglet(station->ongletCourant);
        if (vue.Actualiser) vue.Actualiser(argument);
    };
    essai_discipline::LireOrdres(
        *station,
        [&](const std::string& cmd, std::istringstream& in) {
            uint32_t ident = 0;
            int genre = 0;
            if (cmd == "vue") {
                int vue = 0;
                in >> vue;
                const std::string r = OuvrirVueStationSuivis(*station, uint8_t(vue));
                NoterVusStationSuivis();
                Dire(r);
            } else if (cmd == "fait") {
                Dire(FaitSansActionStationSuivis());
            } else if (cmd == "lignes") {
                Dire(LignesStationSuivis());
            } else if (cmd == "ajouter") {
                std::string cote;
                in >> genre >> ident >> cote;
                const std::string r = AjouterStationSuivis(uint8_t(genre), ident, cote == "reception");
                NoterVusStationSuivis();
                Dire(r);
            } else if (cmd == "commentaire") {
                std::string texte;
                in >> ident;
                std::getline(in >> std::ws, texte);
                Dire(CommentaireStationSuivis(ident, texte));
            } else if (cmd == "reponse" || cmd == "envoi" || cmd == "aucune") {
                in >> ident;
                Dire(ActionStationSuivis(ident, cmd != "envoi", cmd == "aucune"));
            } else if (cmd == "regler") {
                in >> genre >> ident;
                Dire(ReglerStationSuivis(uint8_t(genre), ident));
            } else if (cmd == "supprimer") {
                in >> ident;
                const std::string r = SupprimerStationSuivis(ident);
                NoterVusStationSuivis();
                Dire(r);
            } else if (cmd == "suivi") {
                in >> ident;
                Dire(SuiviStationSuivis(ident));
            } else if (cmd == "regle") {
                in >> genre >> ident;
                Dire(RegleStationSuivis(uint8_t(genre), ident));
            } else if (cmd == "jour") {
                std::string reste;
                std::getline(in, reste);
                std::istringstream(reste) >> SemaineStationSuivis();
                std::istringstream ordre(reste);
                essai_discipline::TraiterOrdreCommun(cmd, ordre, *station);
            } else if (cmd == "prendre") {
                essai::PrendreChangementsStations();
                Dire("ok");
            } else if (cmd == "actualiser") {
                ActualiserStationSuivis();
                Dire("ok");
            } else {
                return false;
            }
            return true;
        },
        ActualiserStationSuivis);
    essai_discipline::TerminerStationDiscipline(station);
    return 0;
}
