// A station of a shared base showing the settings pages of the web spaces, run as a real process by
// the two-station tests of those pages. Its user logs in through the login window; the Internet tab
// is docked by a click on its button, the composition by a click on its page, a row's settings page
// by a click on the row's label. One order a line on standard input, one answer line each, besides
// those of StationDisciplineCommune.h:
//   "internet"              the Internet tab, its composition page and the establishment's button
//                           clicked: "ok", or "ko" and what failed
//   "internet-professeurs"  the same with the teachers' button
//   "ligne N"               a click on the label of tab N's row: "ok" when its settings page shows
//   "ligne-professeurs N"   the same in the teachers' composition
//   "professeurs N"         for a user who has no composition: the teachers' settings window docked
//                           as the composition docks it, on tab N ("ok")
//   "onglet-professeurs N"  tab N selected in the teachers' settings window ("ok")
//   "taper-adresse TEXTE"   TEXTE typed over the client download's server address, the field not left
//                           ("ok", or "absent" when the field does not show)
//   "champ-adresse"         that field as the page shows it: "=" and its text, or "absent"
//   "chaine NOM"            the client download's option NOM as this station holds it: "=" and it
//   "reglages N"            for a user who has no composition (not an administrator): the settings
//                           window docked in the host as the composition docks it, on tab N ("ok")
//   "cocher NOM"            a click on the box of that name of the page shown: "1" or "0", the box
//                           after it ("absente" when no such box shows)
//   "case NOM"              the box as the page shows it: "1", "0" or "absente"
//   "option N NOM I"        the boolean option NOM, index I, of tab N's node as this station holds it
//   "synchro"               takes the other stations' changes in ("ok")
//   "fin"                   ends the station
#include <QApplication>
#include <QCheckBox>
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
#include "tables/web/CompositionEspacesWeb.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/FichePublicationInternet.h"
#include "web/PagesCochesInternet.h"
#include "web/VueNet.h"

namespace {

using essai_discipline::BandeOnglets;
using essai_discipline::Dire;
using essai_discipline::Patienter;

QCheckBox* CaseReglages(BandeOnglets& bande, const std::string& nom) {
    auto* c = bande.fenetre->findChild<QCheckBox*>(QString::fromStdString(nom));
    return c && c->isVisible() ? c : nullptr;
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
            } else if (cmd == "internet" || cmd == "internet-professeurs") {
                const int espace = cmd == "internet" ? tvl::kEspaceCompositionEtablissement : tvl::kEspaceCompositionProfesseurs;
                Dire(essai_discipline::OuvrirCompositionStation(*station, espace));
            } else if (cmd == "professeurs" || cmd == "onglet-professeurs") {
                int onglet = 0;
                in >> onglet;
                if (cmd == "professeurs") {
                    station->Retirer();
                    tvl::AfficherPublicationProfesseurInternet(station->hote);
                }
                tvl::OngletSelectionnePublicationProfesseurInternet(onglet);
                Patienter();
                Dire(tvl::PublicationProfesseurInternetAffichee ? "ok" : "ko");
            } else if (cmd == "taper-adresse" || cmd == "champ-adresse") {
                std::string texte;
                in >> texte;
                tvl::TFicheInternetTelechargerTavelinClient* t = tvl::FicheInternetTelechargerTavelinClient;
                if (!t || !t->EditAdresseIP->isVisible()) {
                    Dire("absent");
                } else if (cmd == "taper-adresse") {
                    t->EditAdresseIP->selectAll();
                    QTest::keyClicks(t->EditAdresseIP, QString::fromStdString(texte));
                    Patienter();
                    Dire("ok");
                } else {
                    Dire("=" + t->EditAdresseIP->Text());
                }
            } else if (cmd == "chaine") {
                std::string nom;
                in >> nom;
                Dire("=" + tvl::LireChaineOption(tvl::NoeudTelechargerTavelinClient(), nom, 0));
            } else if (cmd == "reglages") {
                int onglet = 0;
                in >> onglet;
                station->Retirer();
                tvl::AfficherPublicationInternet(station->hote);
                tvl::OngletSelectionnePublicationInternet(onglet);
                Patienter();
                Dire(tvl::PublicationInternetAffichee ? "ok" : "ko");
            } else if (cmd == "ligne" || cmd == "ligne-professeurs") {
                uint32_t onglet = 0;
                in >> onglet;
                Dire(essai_discipline::CliquerLigneCompositionStation(*station, onglet, cmd == "ligne-professeurs"));
            } else if (cmd == "cocher" || cmd == "case") {
                std::string nom;
                in >> nom;
                QCheckBox* c = CaseReglages(*station, nom);
                if (c && cmd == "cocher") {
                    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
                    Patienter();
                }
                Dire(!c ? "absente" : c->isChecked() ? "1" : "0");
            } else if (cmd == "option") {
                uint32_t onglet = 0, indice = 0;
                std::string nom;
                in >> onglet >> nom >> indice;
                Dire(tvl::LireBooleenOption(tvl::OngletCatalogue(onglet), nom, indice) ? "1" : "0");
            } else {
                return false;
            }
            return true;
        },
        [] {});
    tvl::MasquerPublicationInternet();
    tvl::MasquerPublicationProfesseurInternet();
    essai_discipline::TerminerStationDiscipline(station, [&] {
        if (vues) tvl::RegistreCoquille().FermerVues();
    });
    return 0;
}
