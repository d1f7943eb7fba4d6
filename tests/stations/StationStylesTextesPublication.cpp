// A station of a shared base showing the news character styles page or the guidance informative
// texts page, run as a real process by their two-station tests. Its user logs in through the login
// window; an administrator reaches a page from the composition of the site (the Internet tab, its
// composition page and a click on the row's label), another user in the settings window docked as
// the composition docks it. One order a line on standard input, one answer line each, besides those
// of StationDisciplineCommune.h:
//   "internet N"        the composition shown and a click on the label of tab N's row: "ok" when
//                       that tab's page shows, or "ko" and what failed
//   "reglages N"        the settings window alone, on tab N ("ok")
//   "style K"           style K chosen in the styles list with the keyboard ("ok")
//   "bouton NOM"        a click on the styles page's button of that name: "1" or "0", down after it
//   "enfonce NOM"       that button as the page shows it: "1", "0" or "absent"
//   "bits K"            style K's stored style bits, as a number
//   "cocher"            a click on the first level's box of the texts page: "1" or "0" after it
//   "coche"             that box as the page shows it: "1", "0" or "absente"
//   "publie"            the first level's stored published flag: "1" or "0"
//   "texte MOTS"        a click on the first level's text line and MOTS typed over it, Return: "ok",
//                       or "ko" and what failed
//   "affiche"           the first level's text as the page shows it ("absent" without a page)
//   "lu"                the first level's stored text
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <sstream>
#include <string>

#include "StationCompositionSiteCommune.h"
#include "StationDisciplineCommune.h"
#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclSaisie.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/web/CompositionEspacesWeb.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/FichePublicationInternet.h"
#include "web/InternetStyleCaractere.h"
#include "web/InternetTextesInformatifs.h"
#include "web/VueNet.h"

namespace {

using essai_discipline::BandeOnglets;
using essai_discipline::Dire;
using essai_discipline::Patienter;

std::string OuvrirLigneStylesTextes(BandeOnglets& bande, uint32_t onglet) {
    const std::string r = essai_discipline::OuvrirCompositionStation(bande, tvl::kEspaceCompositionEtablissement);
    return r == "ok" ? essai_discipline::CliquerLigneCompositionStation(bande, onglet, false) : r;
}

bool PageDuTabStylesTextes(uint32_t onglet) {
    return onglet == 8 ? tvl::FicheInternetStyleCaractere != nullptr : tvl::FicheInternetTextesInformatifs != nullptr;
}

tvl::TVyxSpeedButton* BoutonStylesTextes(const std::string& nom) {
    tvl::TFicheInternetStyleCaractere* f = tvl::FicheInternetStyleCaractere;
    return f ? f->PanelPrincipal->findChild<tvl::TVyxSpeedButton*>(QString::fromStdString(nom)) : nullptr;
}

QCheckBox* CaseNiveauStylesTextes() {
    tvl::TAffichageTexte* zone = tvl::ZoneTextesInformatifs();
    if (!zone) return nullptr;
    auto c = zone->CasesTitre.find(1);
    return c == zone->CasesTitre.end() ? nullptr : c->second;
}

tvl::vcl::TLabel* LigneNiveauStylesTextes() {
    tvl::TAffichageTexte* zone = tvl::ZoneTextesInformatifs();
    if (!zone) return nullptr;
    for (tvl::vcl::TLabel* l : zone->Lignes)
        if (l->Tag == 1) return l;
    return nullptr;
}

std::string TaperTexteNiveauStylesTextes(const std::string& texte) {
    tvl::vcl::TLabel* ligne = LigneNiveauStylesTextes();
    if (!ligne) return "ko no line";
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
        QTest::mouseClick(ligne, Qt::LeftButton, {}, ligne->rect().center());
        QTest::qWait(100);
        Patienter();
    }
    return tape ? "ok" : "ko no entry";
}

uint32_t PremierNiveauStylesTextes() {
    const auto niveaux = tvl::TextesInformatifsNiveauxNommes();
    return niveaux.empty() ? 0 : niveaux.front().Numero;
}

} // namespace

int main(int argc, char** argv) {
    essai_discipline::DemarrerStationDiscipline();
    QApplication app(argc, argv);
    essai_discipline::InstallerStationDiscipline();
    essai_discipline::BrancherVuesRessources();
    auto station = std::make_unique<BandeOnglets>();
    bool vues = false;
    essai_discipline::LireOrdres(
        *station,
        [&](const std::string& cmd, std::istringstream& in) {
            if (cmd == "ouvrir") {
                const bool ok = essai_discipline::OuvrirAvecVues(in);
                vues = vues || ok;
                Dire(ok ? "ok" : "ko");
            } else if (cmd == "internet") {
                uint32_t onglet = 0;
                in >> onglet;
                std::string r = OuvrirLigneStylesTextes(*station, onglet);
                if (r == "ok" && !PageDuTabStylesTextes(onglet)) r = "ko no page";
                Dire(r);
            } else if (cmd == "reglages") {
                uint32_t onglet = 0;
                in >> onglet;
                station->Retirer();
                tvl::AfficherPublicationInternet(station->hote);
                tvl::OngletSelectionnePublicationInternet(int(onglet));
                Patienter();
                Dire(tvl::PublicationInternetAffichee && PageDuTabStylesTextes(onglet) ? "ok" : "ko");
            } else if (cmd == "style") {
                int style = 0;
                in >> style;
                tvl::TFicheInternetStyleCaractere* f = tvl::FicheInternetStyleCaractere;
                if (!f) {
                    Dire("ko");
                    return true;
                }
                f->ComboBoxStyle->setFocus();
                QTest::keyClick(f->ComboBoxStyle, Qt::Key_Home);
                for (int i = 0; i < style; ++i) QTest::keyClick(f->ComboBoxStyle, Qt::Key_Down);
                Patienter();
                Dire(f->ComboBoxStyle->currentIndex() == style ? "ok" : "ko");
            } else if (cmd == "bouton" || cmd == "enfonce") {
                std::string nom;
                in >> nom;
                tvl::TVyxSpeedButton* b = BoutonStylesTextes(nom);
                if (b && cmd == "bouton") {
                    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
                    Patienter();
                    b = BoutonStylesTextes(nom);
                }
                Dire(!b ? "absent" : b->Down() ? "1" : "0");
            } else if (cmd == "bits") {
                uint32_t style = 0;
                in >> style;
                Dire(std::to_string(int(tvl::LireStyleOption(tvl::PoliceActualites(style), "Style", 0))));
            } else if (cmd == "cocher" || cmd == "coche") {
                QCheckBox* c = CaseNiveauStylesTextes();
                if (c && cmd == "cocher") {
                    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
                    Patienter();
                    c = CaseNiveauStylesTextes();
                }
                Dire(!c ? "absente" : c->isChecked() ? "1" : "0");
            } else if (cmd == "texte") {
                std::string texte;
                std::getline(in >> std::ws, texte);
                Dire(TaperTexteNiveauStylesTextes(texte));
            } else if (cmd == "affiche") {
                tvl::vcl::TLabel* l = LigneNiveauStylesTextes();
                Dire(l ? l->Caption() : "absent");
            } else if (cmd == "lu") {
                const auto r = tvl::LireEnregistrement<tvl::Niveau>(PremierNiveauStylesTextes());
                Dire(r ? r->TexteInformatif.Texte() : "absent");
            } else if (cmd == "publie") {
                const auto r = tvl::LireEnregistrement<tvl::Niveau>(PremierNiveauStylesTextes());
                Dire(!r ? "absent" : r->TextePublie ? "1" : "0");
            } else {
                return false;
            }
            return true;
        },
        [] {});
    tvl::MasquerPublicationInternet();
    essai_discipline::TerminerStationDiscipline(station, [&] {
        if (vues) tvl::RegistreCoquille().FermerVues();
    });
    return 0;
}
