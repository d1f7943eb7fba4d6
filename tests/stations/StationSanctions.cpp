// A station of a shared base showing the sanctions of the pupils selected in the discipline tab, run
// as a real process by the two-station tests of the sanctions. Its user logs in through the login
// window; the tab is docked by a click on its button in the strip of tab buttons, the sanctions page
// by a click on its tab, the pupil by a click in the docked pupil panel. One order a line on standard
// input, one answer line each, besides those of StationDisciplineCommune.h:
//   "preparer"          a temporary exclusion decided today for the first pupil (by record) of the
//                       first class (by record) that has one, from Tuesday for two days, in a pupil
//                       file of the first reason, through the table's creation routine: "ok S"
//   "page"              the tab's button, then the page's "Sanctions" tab clicked: "ok" when the
//                       sanctions of the selected pupils show ("ko" and what failed)
//   "eleve S"           S's pupil's class chosen with the keys above the docked pupil panel, then
//                       the pupil clicked in it: "ok" when he alone is chosen and S has its row
//   "choisir S"         a click on S's row: "ok" when S alone is selected and the entry window shows it
//   "debut S N"         a double click on the start in the entry window, the calendar moved N days on
//                       (back when negative) with the arrow keys and OK clicked: "ok" or "ko" and what failed
//   "commentaire S T…"  a click in the entry window's comment, its text replaced by the words T typed,
//                       then a click on S's row: "ok" or "ko"
//   "duree S D"         a click in the entry window's duration, its text replaced by D typed, then
//                       Return: "ok" or "ko"
//   "ligne S"           S's row as this station lists it: "<period text>|<comment>" ("absente")
//   "base S"            S as this station holds it: "<start> <end> <duration>|<comment>" ("-" no date)
//   "marques S"         S's pupil alone in the absence grid, the marks of S's nature kind over the
//                       week of today: "<day>=<morning><afternoon>" for each marked day ("-" none)
//   "synchro"           takes the other stations' changes in, then the page refreshed ("ok")
//   "fin"               ends the station
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "StationDisciplineCommune.h"
#include "controls/OngletsVeto.h"
#include "controls/TexteRicheCorrige.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/TablesDeTri.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/AffSaisieSanction.h"
#include "schoollife/discipline/FicheSaisieSanction.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "schoollife/discipline/PageSanctions.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlSanction.h"

namespace {

using essai_discipline::BandeOnglets;
using essai_discipline::Cliquer;
using essai_discipline::Dire;
using essai_discipline::HorlogeStation;
using essai_discipline::Patienter;
using essai_discipline::ReponseUnique;

QPoint Milieu(const tvl::vcl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

std::string Jour(double d) { return d > 0 ? tvl::DateEnTexteCourt(tvl::TDateTime(d)) : std::string("-"); }

std::string OuvrirPage(BandeOnglets& s) {
    if (!s.CliquerOnglet(tvl::kOngletSanctions)) return "ko no tab";
    auto* onglets = s.hote->findChild<tvl::TOngletsVeto*>("OngletSanction");
    if (!onglets || !onglets->isVisible()) return "ko no page tabs";
    QTabBar* barre = onglets->tabBar();
    Cliquer(barre, barre->tabRect(tvl::kPageSanctions).center());
    if (tvl::PageSanctionsCourante() != tvl::kPageSanctions) return "ko page " + std::to_string(tvl::PageSanctionsCourante());
    if (tvl::SousEcranSanctionsCourant() != tvl::kSousEcranSaisieSanctions || !tvl::FicheAffSaisieSanction())
        return "ko sub-screen " + std::to_string(tvl::SousEcranSanctionsCourant());
    return "ok";
}

std::string Preparer() {
    std::string echec;
    const uint32_t s = essai_discipline::CreerExclusionDansDossier(echec);
    return s ? "ok " + std::to_string(s) : echec;
}

std::optional<tvl::Sanction> Lue(uint32_t sanction) { return tvl::LireEnregistrement<tvl::Sanction>(sanction); }

std::string Eleve(uint32_t sanction) {
    tvl::TFicheAffSaisieSanction* f = tvl::FicheAffSaisieSanction();
    const auto s = Lue(sanction);
    if (!f || !s) return "ko no screen or no sanction";
    const uint32_t classe = tvl::LireClasseEleveALaDate(s->Eleve, std::trunc(HorlogeStation().Maintenant));
    const auto c = tvl::LireEnregistrement<tvl::Classe>(classe);
    if (!c) return "ko no class";
    QComboBox* combo = f->ComboClasses;
    const int cible = combo->findText(tvl::vcl::AnsiToQString(c->Nom.Texte()));
    if (cible < 0) return "ko class not listed";
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < cible; ++i) QTest::keyClick(combo, Qt::Key_Down);
    Patienter();
    if (combo->currentIndex() != cible || !tvl::FicheListeElevesSelection) return "ko class not chosen";
    tvl::TVyxStringList* liste = tvl::FicheListeElevesSelection->ListeElevesSelection->Liste;
    for (int p = 1; tvl::StockageAllerALaPosition(tvl::TableTriEleves, tvl::IndexAffichageEleves, uint32_t(p)); ++p) {
        tvl::StockageAllerAuRecord(tvl::TableLignesEleves, tvl::LigneTri(tvl::TableTriEleves).Enregistrement);
        if (tvl::LigneEl().NumeroEleve != s->Eleve) continue;
        tvl::vcl::TRect r;
        liste->RectangleCellule(0, p + liste->FixedRows() - 1, r);
        Cliquer(liste->Client(), Milieu(r));
        const bool seul = tvl::ElevesCourants() == std::vector<uint32_t>{s->Eleve};
        if (!seul) return "ko pupil not chosen (" + std::to_string(tvl::ElevesCourants().size()) + " chosen)";
        return tvl::PositionLigneSanction(sanction) ? "ok" : "ko no row among " + std::to_string(tvl::LignesSanctionsNombre());
    }
    return "ko pupil not in the panel";
}

// The centre of the first column's cell of S's row; nullopt when S has no row.
std::optional<QPoint> CentreLigne(tvl::TFicheAffSaisieSanction* f, uint32_t sanction) {
    const uint32_t position = tvl::PositionLigneSanction(sanction);
    if (!position) return std::nullopt;
    auto* l = f->ListeSanction->Liste;
    tvl::vcl::TRect r;
    l->RectangleCellule(0, int(position) + l->FixedRows() - 1, r);
    if (r.Empty()) return std::nullopt;
    return Milieu(r);
}

std::string Choisir(uint32_t sanction) {
    tvl::TFicheAffSaisieSanction* f = tvl::FicheAffSaisieSanction();
    const auto centre = f ? CentreLigne(f, sanction) : std::nullopt;
    if (!centre) return "ko no row";
    Cliquer(f->ListeSanction->Liste->Client(), *centre);
    const bool seule = tvl::SanctionsSelectionnees.Nombre == 1 && tvl::SanctionsSelectionnees[1] == sanction;
    tvl::TFicheSaisieSanction* saisie = tvl::FicheSaisieSanction();
    const bool montree = saisie && saisie->SanctionsEnSaisie.Nombre == 1 && saisie->SanctionsEnSaisie[1] == sanction &&
                         tvl::PanneauSaisieSanction() && tvl::PanneauSaisieSanction()->isVisible();
    return seule && montree ? "ok" : "ko";
}

std::string Debut(uint32_t sanction, int jours) {
    tvl::TFicheSaisieSanction* saisie = tvl::FicheSaisieSanction();
    if (!saisie || saisie->SanctionsEnSaisie.Nombre != 1 || saisie->SanctionsEnSaisie[1] != sanction) return "ko no entry window";
    if (!saisie->DTSanctionDebut->isVisible()) return "ko no start";
    bool deplace = false;
    ReponseUnique r([&] {
        tvl::TFicheChoixDate* d = tvl::FicheChoixDate;
        if (!d || !d->isVisible()) return false;
        const double avant = double(d->DateCalendrier());
        auto* vue = d->Calendrier->findChild<QAbstractItemView*>();
        for (int i = 0; vue && i < std::abs(jours); ++i) QTest::keyClick(vue, jours > 0 ? Qt::Key_Right : Qt::Key_Left);
        deplace = double(d->DateCalendrier()) == avant + jours;
        QTest::mouseClick(d->BtnOk, Qt::LeftButton, {}, d->BtnOk->rect().center());
        return true;
    });
    QTest::mouseDClick(saisie->DTSanctionDebut, Qt::LeftButton, {}, saisie->DTSanctionDebut->rect().center());
    Patienter();
    if (!r.Faite()) return "ko no calendar";
    return deplace ? "ok" : "ko calendar not moved";
}

std::string Commentaire(uint32_t sanction, const std::string& texte) {
    tvl::TFicheAffSaisieSanction* f = tvl::FicheAffSaisieSanction();
    tvl::TFicheSaisieSanction* saisie = tvl::FicheSaisieSanction();
    const auto centre = f ? CentreLigne(f, sanction) : std::nullopt;
    if (!saisie || !centre || !saisie->EditCommentaire->isVisible()) return "ko no entry window";
    QTextEdit* edition = saisie->EditCommentaire;
    Cliquer(edition->viewport(), QPoint(5, 5));
    QTest::keyClick(edition, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edition, Qt::Key_Delete);
    QTest::keyClicks(edition, QString::fromStdString(texte));
    // the user leaves the comment for the row
    Cliquer(f->ListeSanction->Liste->Client(), *centre);
    return "ok";
}

std::string Duree(uint32_t sanction, const std::string& texte) {
    tvl::TFicheSaisieSanction* saisie = tvl::FicheSaisieSanction();
    if (!saisie || saisie->SanctionsEnSaisie.Nombre != 1 || saisie->SanctionsEnSaisie[1] != sanction) return "ko no entry window";
    if (!saisie->CBDuree->isVisible() || !saisie->CBDuree->lineEdit()) return "ko no duration";
    QLineEdit* ligne = saisie->CBDuree->lineEdit();
    Cliquer(ligne, ligne->rect().center());
    QTest::keyClick(ligne, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ligne, Qt::Key_Backspace);
    QTest::keyClicks(ligne, QString::fromStdString(texte));
    QTest::keyClick(ligne, Qt::Key_Return);
    Patienter();
    return "ok";
}

std::string Ligne(uint32_t sanction) {
    const auto l = tvl::FicheAffSaisieSanction() ? tvl::LigneSanctionDe(sanction) : std::nullopt;
    if (!l) return "absente";
    return l->LibellePeriode.Texte() + "|" + l->Commentaire.Texte();
}

std::string Base(uint32_t sanction) {
    const auto s = Lue(sanction);
    if (!s) return "absente";
    std::ostringstream duree;
    duree << s->Duree;
    return Jour(s->Debut) + " " + Jour(s->Fin) + " " + duree.str() + "|" + s->Commentaire.Texte();
}

// As the absence grid holds them for the pupil alone: the week of today, each day marked.
std::string Marques(uint32_t sanction) {
    const auto s = Lue(sanction);
    if (!s) return "absente";
    const double origine = std::trunc(tvl::OrigineGrille());
    const int32_t semaine = int32_t((std::trunc(HorlogeStation().Maintenant) - origine) / 7) + 1;
    tvl::GrilleAbsences grille;
    tvl::GrilleAbsenceDefinirEleves(grille, {s->Eleve});
    tvl::CalculerMarquesSanctionsSemaine(grille, semaine);
    const int genre = tvl::NatureSanctionDonnerGenre(s->Nature);
    std::string t;
    for (int j = 0; j < 7; ++j) {
        const uint8_t matin = tvl::MarqueSanctionGrille(grille, genre, j, 0), apres = tvl::MarqueSanctionGrille(grille, genre, j, 1);
        if (!matin && !apres) continue;
        t += (t.empty() ? "" : " ") + Jour(origine + double(semaine - 1) * 7 + j) + "=" + std::to_string(matin) + std::to_string(apres);
    }
    return t.empty() ? "-" : t;
}

} // namespace

int main(int argc, char** argv) {
    essai_discipline::DemarrerStationDiscipline();
    QApplication app(argc, argv);
    essai_discipline::InstallerStationDiscipline();
    auto station = std::make_unique<BandeOnglets>();
    essai_discipline::LireOrdres(
        *station,
        [&](const std::string& cmd, std::istringstream& in) {
            uint32_t sanction = 0;
            if (cmd == "preparer") {
                Dire(Preparer());
            } else if (cmd == "page") {
                Dire(OuvrirPage(*station));
            } else if (cmd == "eleve") {
                in >> sanction;
                Dire(Eleve(sanction));
            } else if (cmd == "choisir") {
                in >> sanction;
                Dire(Choisir(sanction));
            } else if (cmd == "debut") {
                int jours = 0;
                in >> sanction >> jours;
                Dire(Debut(sanction, jours));
            } else if (cmd == "commentaire") {
                in >> sanction;
                std::string texte, mot;
                while (in >> mot) texte += (texte.empty() ? "" : " ") + mot;
                Dire(Commentaire(sanction, texte));
            } else if (cmd == "duree") {
                std::string texte;
                in >> sanction >> texte;
                Dire(Duree(sanction, texte));
            } else if (cmd == "ligne") {
                in >> sanction;
                Dire(Ligne(sanction));
            } else if (cmd == "base") {
                in >> sanction;
                Dire(Base(sanction));
            } else if (cmd == "marques") {
                in >> sanction;
                Dire(Marques(sanction));
            } else {
                return false;
            }
            return true;
        },
        tvl::ActualiserPageSanctions);
    essai_discipline::TerminerStationDiscipline(station);
    return 0;
}
