// A station holding a base with the parameters of administration, run as a real process by the
// tests of the parameters. One order a line on standard input, one answer line each:
//   "connecter PROFILS LOGIN MOT_DE_PASSE"  that user of the parent's profiles file logged in ("ok"/"ko")
//   "creer CHEMIN"       a new base saved at CHEMIN, held open ("ok"/"ko")
//   "ouvrir CHEMIN"      opens the base (in consultation when another station holds it)
//   "station CHEMIN NOM" joins the shared base as one more station of it, as the tests' own process
//                        does (tests/stations/PosteBasePartagee.h), under the user logged in
//   "nom TEXTE"          ModifierNomEtablissement(TEXTE): "vrai"/"faux"
//   "derniere DATE"      the order that sets the year's last date, carried out here
//   "lire"               "nom=<...> premiere=<n> derniere=<n> annee=<...>"
//   "consultation"       "mode1=<password> mode2=<password> orientation1=<0|1>"
//   "calendrier"         "notationfin=<n>": the end of the marking year in the calendar
//   "feries"             the holiday periods in start order: "feries=<debut>-<fin> ..." (day numbers)
//   "champ N TEXTE"      the establishment's identity field N (1 to 10) stored as the tab stores it
//   "ligne1 TEXTE"       line 1 of the letterhead stored
//   "identite"           "adresse=<...>|departement=<...>|fax=<...>|ligne1=<...>"
//   "tirer N"            N letter numbers drawn from the counter, one after the other: "<n1> <n2> ..."
//   "numero"             the letter counter as this station reads it now
//   "servicesms"         the base's SMS service switch as this station reads it now: "0"/"1"
//   "servicesms 0|1"     the switch set by its setter: "vrai"/"faux"
//   "histo"              the history display parameters as this station reads them now:
//                        "eleves=<n> classes=<n> professeurs=<n> options=<four 0|1>"
//   "histo E C P OOOO"   the same written by their setter: "vrai"/"faux"
//   "rafraichir"         a bracket opened and closed, as this station's next change opens one: the
//                        header read again and the notices received applied ("ok")
//   "zentil"             the Zentil page's parameters: "mode=<1|2> haut=<n> bas=<n>"
//   "zentil mode|haut|bas N" the page's parameter order for the population or a gap: "vrai"/"faux"
//   "publipostage PDF NOM..." the named pupils' ticked absences launched as the mail-merge screen
//                        launches them, printed into PDF: "<letters printed> <letters archived>"
//   "sms SECONDE PREMIER N" at that second of the clock (seconds since 1970), an SMS prepared for
//                        each of N teachers accepting SMS from rank PREMIER (record order) and sent to the SMS
//                        service of the settings: "<SMS prepared> <1 sent|0 refused>"
//   "archive"            the files of the pupils' rows of the letters-sent archive over every date,
//                        in the tree's order: "fichiers=<f1> <f2> ..."
//   "archive supprimer FICHIER" the row of that file deleted as the archive page deletes it: its file,
//                        then its records ("ok"/"ko")
//   "enseignant NOM MOT_DE_PASSE" the teacher's entry chosen in the entry window, then NOM and
//                        MOT_DE_PASSE typed in the teacher's window as a teacher does: "ok <record
//                        number of the teacher connected>", or "ko" when the window refused them
//   "fermer", "fin"
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <iostream>
#include <sstream>
#include <string>

#include "ConnexionEssai.h"
#include "admin/consultation/ModesConsultation.h"
#include "admin/parameters/Parametres.h"
#include "admin/MotDePasse.h"
#include "basefile/EnteteBase.h"
#include "admin/settings/Etablissement.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "communication/mailmerge/LancementPublipostage.h"
#include "communication/sms/EnvoiSMS.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "controls/VclDialogue.h"
#include "basefile/CreationBase.h"
#include "basefile/CrochetsOuverture.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "platform/Modules.h"
#include "print/device/EnTeteEtablissement.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetConnexion.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/ChargementTables.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/communication/TvlAffArchiveCourrier.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/UniteTable.h"

namespace {

void Dire(const std::string& ligne) {
    std::printf("%s\n", ligne.c_str());
    std::fflush(stdout);
}

double Aujourdhui() { return 46371; }

// The mail-merge rows of the named pupils' ticked absences, launched; nothing asked on screen.
std::string Publipostage(std::istringstream& in) {
    std::string pdf;
    in >> pdf;
    std::vector<std::string> noms;
    for (std::string n; in >> n;) noms.push_back(n);
    if (!tvl::InitialiserDossiersCourrier()) return "ko";
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        std::fprintf(stderr, "message: %s\n", texte.c_str());
        return int(tvl::vcl::mrOk);
    };
    tvl::InitialiserLignesPublipostage();
    tvl::PublipostageDefinirTable();
    std::vector<uint32_t> eleves;
    tvl::ParcourirNumeros(tvl::UniteEleves().Table(), [&] {
        if (std::find(noms.begin(), noms.end(), tvl::EleveCourant().Nom.Texte()) != noms.end())
            eleves.push_back(tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table()));
        return false;
    });
    std::vector<std::pair<uint32_t, uint32_t>> absences;
    tvl::ParcourirNumeros(tvl::UniteAbsences().Table(), [&] {
        const tvl::Absence& a = tvl::AbsenceCourante();
        if (a.Selection && std::find(eleves.begin(), eleves.end(), a.Eleve) != eleves.end())
            absences.emplace_back(a.Eleve, tvl::StockageNumeroRecordCourant(tvl::UniteAbsences().Table()));
        return false;
    });
    for (const auto& [eleve, absence] : absences)
        tvl::SurEleve(eleve, [&] { tvl::PublipostageAjouterEvenement(absence, true, Aujourdhui()); });
    // the rows mirror the events' ticks, as the screen's do
    tvl::AppelDepuisPublipostage = true;
    tvl::DemandeLancementPublipostage d;
    d.FichierPdf = pdf;
    const tvl::BilanLancementPublipostage b = tvl::ProduireCourriersPublipostage(d);
    tvl::PublipostageLibererTable();
    return std::to_string(b.LettresImprimees) + " " + std::to_string(b.Archives.size());
}

// The same second on every station: the identifiers they make then collide unless retried.
std::string EnvoyerSMSALaSeconde(std::istringstream& in) {
    long long seconde = 0;
    uint32_t premier = 0, n = 0;
    in >> seconde >> premier >> n;
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        std::fprintf(stderr, "message: %s\n", texte.c_str());
        return int(tvl::vcl::mrOk);
    };
    std::vector<uint32_t> professeurs;
    tvl::ParcourirNumeros(tvl::UniteProfesseurs().Table(), [&] {
        if (tvl::ProfesseurAccepteSMS()) professeurs.push_back(tvl::StockageNumeroRecordCourant(tvl::UniteProfesseurs().Table()));
        return false;
    });
    while (std::time(nullptr) < seconde) ::usleep(1000);
    tvl::TTableauSMS tableau;
    uint32_t nombre = 0;
    for (uint32_t i = premier; i < premier + n && i < professeurs.size(); ++i)
        tvl::PreparerSMSProfesseur(professeurs[i], 0, "Conseil de classe lundi", tableau, nombre);
    const bool envoye = tvl::EnvoyerEtArchiverSMS(nombre, tableau);
    return std::to_string(nombre) + " " + (envoye ? "1" : "0");
}

// The archive's pupils' rows over every date, or the deletion of one by its file.
std::string Archive(std::istringstream& in) {
    std::string quoi, fichier;
    in >> quoi >> fichier;
    const std::vector<tvl::LigneArchiveCourrier> lignes = tvl::ConstruireLignesArchiveCourrier(tvl::kCourrierEleve, 0, 1e6);
    if (quoi.empty()) {
        std::string t;
        for (const tvl::LigneArchiveCourrier& l : lignes)
            if (l.EstCourrier) t += (t.empty() ? "" : " ") + l.NomFichier;
        return "fichiers=" + t;
    }
    for (const tvl::LigneArchiveCourrier& l : lignes)
        if (l.EstCourrier && l.NomFichier == fichier) {
            if (tvl::EstNomArchiveCourrier(l.NomFichier)) tvl::SupprimerFichierCourrier(l.NomFichier);
            return tvl::SupprimerDonneesLigneArchive(l) ? "ok" : "ko";
        }
    return "ko";
}

// The teacher's entry then his window, answered with the mouse and the keyboard; a window that
// refused what was typed (its message said on standard error) is cancelled, as a teacher gives up.
std::string EntrerEnseignant(std::istringstream& in) {
    std::string nom, motDePasse;
    if (!(in >> nom >> motDePasse)) return "ko";
    tvl::ReinitialiserProfesseurConnecte();
    const tvl::TProcAfficherMessage message = tvl::ProcAfficherMessage;
    tvl::ProcAfficherMessage = [](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        std::fprintf(stderr, "message: %s\n", texte.c_str());
        return int(tvl::vcl::mrOk);
    };
    QTimer repondeur;
    QObject::connect(&repondeur, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = dynamic_cast<tvl::TFicheMotDePasse*>(w);
            if (!f || !f->isVisible()) continue;
            if (f->property("stationRepondu").toBool()) {
                if (f->ModalResult() == tvl::vcl::mrNone) QTest::mouseClick(f->BtnCancel, Qt::LeftButton);
                continue;
            }
            f->setProperty("stationRepondu", true);
            if (f->Mode == tvl::mmChoixEntree) {
                // on its round: the rest of its width takes no click
                QTest::mouseClick(f->RadioEnseignant, Qt::LeftButton, {}, QPoint(8, f->RadioEnseignant->height() / 2));
            } else {
                QTest::keyClicks(f->UserName, QString::fromStdString(nom));
                QTest::keyClick(f->UserName, Qt::Key_Return);
                QTest::keyClicks(f->Password, QString::fromStdString(motDePasse));
            }
            QTest::mouseClick(f->BtnOk, Qt::LeftButton);
        }
    });
    repondeur.start(5);
    const bool ok = tvl::ChoisirModeEntree() && tvl::SaisirMotDePasseConnexion() && tvl::ProfesseurConnecte > 1;
    repondeur.stop();
    tvl::ProcAfficherMessage = message;
    return ok ? "ok " + std::to_string(tvl::ProfesseurConnecte) : "ko";
}

std::string Nombre(double d) {
    std::ostringstream s;
    s.precision(17);
    s << d;
    return s.str();
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    tvl::InitialiserModulesDesCouches();
    tvl::AujourdhuiPeriodes = &Aujourdhui;
    tvl::CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
    tvl::ControlesDonnees.AfficherMessage = [](const std::string& t, const std::string&) { std::fprintf(stderr, "message: %s\n", t.c_str()); };
    tvl::CoquilleDonnees.AfficherMessage = tvl::ControlesDonnees.AfficherMessage;
    tvl::CoquilleDonnees.DemanderOuiNon = [](const std::string&, const std::string&) { return true; };
    std::string chemin;
    tvl::CoquilleDonnees.ChoisirFichierEnregistrement = [&](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(chemin);
    };
    bool station = false;
    for (std::string ligne; std::getline(std::cin, ligne);) {
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        if (cmd == "fin") break;
        if (cmd == "connecter") {
            Dire(essai_station::ConnecterDepuisOrdre(in) ? "ok" : "ko");
        } else if (cmd == "enseignant") {
            Dire(EntrerEnseignant(in));
        } else if (cmd == "creer") {
            in >> chemin >> tvl::NomConnexion;
            bool ok = tvl::EnregistrerNouvelleBaseSous(true, true);
            if (ok) {
                tvl::EnregistrerBase(0);
                ok = !tvl::BaseModifiee();
            }
            Dire(ok ? "ok" : "ko");
        } else if (cmd == "ouvrir") {
            in >> chemin >> tvl::NomConnexion;
            Dire(tvl::OuvrirBase(chemin, false) ? "ok" : "ko");
        } else if (cmd == "station") {
            in >> chemin >> tvl::NomConnexion;
            tvl::ReseauLibererRegistre();
            tvl::DefinirTables();
            tvl::DeclarerTables();
            tvl::CheminBase = chemin;
            tvl::ReseauInactif = false;
            tvl::ModeFichiersParTable = true;
            station = tvl::ReseauPreparerFichiersBase(chemin, 0, true) && tvl::ReseauConnecter([](bool*) {}, "");
            tvl::ModeFichiersParTable = true;
            if (station) tvl::AjusterCompteursUnites();
            Dire(station ? "ok" : "ko");
        } else if (cmd == "nom") {
            std::string texte;
            std::getline(in >> std::ws, texte);
            Dire(tvl::parametres::ModifierNomEtablissement(texte) ? "vrai" : "faux");
        } else if (cmd == "derniere") {
            double date = 0;
            in >> date;
            tvl::TOrdreModifierDerniereDateAnneeScolaire ordre(date);
            Dire(ordre.Executer() == nullptr ? "ok" : "ko");
        } else if (cmd == "lire") {
            Dire("nom=" + tvl::NomEtablissement() + " premiere=" + Nombre(tvl::PremiereDate()) + " derniere=" +
                 Nombre(tvl::DerniereDate()) + " annee=" + tvl::AnneeScolaire());
        } else if (cmd == "calendrier") {
            Dire("notationfin=" + Nombre(tvl::LireCalendrier().NotationFin));
        } else if (cmd == "consultation") {
            const auto& modes = tvl::ParametresBaseCourante().Consultation;
            Dire("mode1=" + tvl::MotDePasseModeConsultation(0) + " mode2=" + tvl::MotDePasseModeConsultation(1) +
                 " orientation1=" + std::to_string(int(modes[0].Acces[tvl::kFctOrientation])));
        } else if (cmd == "feries") {
            std::vector<std::pair<double, double>> v;
            tvl::ParcourirNumeros(tvl::UniteJoursFeries().Table(), [&] {
                v.emplace_back(tvl::JourFerieCourant().DateDebut, tvl::JourFerieCourant().DateFin);
                return false;
            });
            std::sort(v.begin(), v.end());
            std::string t = "feries=";
            for (const auto& [d, f] : v) t += Nombre(d) + "-" + Nombre(f) + " ";
            Dire(t);
        } else if (cmd == "champ") {
            int champ = 0;
            std::string texte;
            in >> champ;
            std::getline(in >> std::ws, texte);
            Dire(tvl::EnregistrerChampIdentite(champ, texte) ? "vrai" : "faux");
        } else if (cmd == "ligne1") {
            std::string texte;
            std::getline(in >> std::ws, texte);
            tvl::TEnTeteEtablissement e = tvl::EnTeteBaseCourante();
            e.FixerLigne(0, texte);
            Dire(tvl::ModifierParametresEtablissement(e.Octets) ? "ok" : "ko");
        } else if (cmd == "identite") {
            Dire("adresse=" + tvl::AdresseEtablissement() + "|departement=" + tvl::DepartementEtablissement() +
                 "|fax=" + tvl::FaxEtablissement() + "|ligne1=" + tvl::EnTeteBaseCourante().Ligne(0));
        } else if (cmd == "tirer") {
            int n = 0;
            in >> n;
            std::string t;
            for (int i = 0; i < n; ++i) t += (i ? " " : "") + std::to_string(tvl::parametres::TirerNumeroCourrier());
            Dire(t);
        } else if (cmd == "numero") {
            Dire(std::to_string(tvl::NumeroCourrier()));
        } else if (cmd == "servicesms" && !in.eof()) {
            int on = 0;
            in >> on;
            Dire(tvl::parametres::ModifierActiviteSMS(on != 0) ? "vrai" : "faux");
        } else if (cmd == "servicesms") {
            Dire(tvl::ActiviteSMS() ? "1" : "0");
        } else if (cmd == "histo" && !in.eof()) {
            tvl::ParametresHistorique p;
            std::string options;
            in >> p.AnneesEleves >> p.AnneesClasses >> p.AnneesProfesseurs >> options;
            options.resize(4, '0');
            p.DerniereAnneeSeule = options[0] == '1';
            p.SansGraphes = options[1] == '1';
            p.NomsProfesseurs = options[2] == '1';
            p.NombreClasses = options[3] == '1';
            Dire(tvl::parametres::ModifierParametresAffichageHistorique(p) ? "vrai" : "faux");
        } else if (cmd == "histo") {
            const tvl::ParametresHistorique p = tvl::ParametresAffichageHistorique();
            Dire("eleves=" + std::to_string(p.AnneesEleves) + " classes=" + std::to_string(p.AnneesClasses) +
                 " professeurs=" + std::to_string(p.AnneesProfesseurs) + " options=" + (p.DerniereAnneeSeule ? "1" : "0") +
                 (p.SansGraphes ? "1" : "0") + (p.NomsProfesseurs ? "1" : "0") + (p.NombreClasses ? "1" : "0"));
        } else if (cmd == "rafraichir") {
            { tvl::TCrochetTable crochet; }
            Dire("ok");
        } else if (cmd == "zentil" && !in.eof()) {
            std::string quoi;
            int n = 0;
            in >> quoi >> n;
            bool fait = false;
            if (quoi == "mode") fait = tvl::parametres::ModifierGenreZentilParDefaut(uint8_t(n));
            else if (quoi == "haut") fait = tvl::parametres::ModifierEcartZentilHaut(n);
            else if (quoi == "bas") fait = tvl::parametres::ModifierEcartZentilBas(n);
            Dire(fait ? "vrai" : "faux");
        } else if (cmd == "zentil") {
            Dire("mode=" + std::to_string(int(tvl::GenreZentilParDefaut())) + " haut=" + std::to_string(tvl::EcartZentilHaut()) +
                 " bas=" + std::to_string(tvl::EcartZentilBas()));
        } else if (cmd == "publipostage") {
            Dire(Publipostage(in));
        } else if (cmd == "sms") {
            Dire(EnvoyerSMSALaSeconde(in));
        } else if (cmd == "archive") {
            Dire(Archive(in));
        } else if (cmd == "fermer") {
            tvl::FermerBase();
            Dire("ok");
        } else {
            Dire("inconnu");
        }
    }
    if (station) {
        tvl::ReseauDeconnecter(nullptr);
        tvl::ReseauLibererRegistre();
    } else if (tvl::BaseChargee()) {
        tvl::FermerBase();
    }
    tvl::FinaliserModules();
    return 0;
}
