// The pupils list of the data tab printed whole to PDF, as a user does it: the demonstration base grown
// to 1,000 pupils, the list showing twelve columns (name, first name, birth date, class, sex, address,
// postcode, town, e-mail, mobile, options, national number) sorted by class then name, three rows
// selected, Fichier > Imprimer opening the printout, whose first use takes the list's columns, "Tout"
// ticked, then "Enregistrer en PDF..." clicked and the file's name typed in the file box. Measured
// from that click to its return: the sort table rebuilt and sorted, the rows staged under the wait
// window, the page bands, every cell through its routine, the PDF written beside its name and renamed,
// the list as it was. Beside it, the floor: a plain QPainter loop writing the same texts at the same
// places into a QPdfWriter. The two are run in turn, five times each; the medians are kept.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "BaseDemoBanc.h"
#include "Essai.h"
#include "ImprimantePdf.h"
#include "PlancherPdf.h"
#include "Souris.h"
#include "admin/parameters/Parametres.h"
#include "app/FenetrePrincipale.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/EditionDesListes.h"
#include "dialogs/NomsColonnesListes.h"
#include "people/FicheDonnees.h"
#include "people/pupils/EcnAffDonneeEleve.h"
#include "people/pupils/ColonnesEleve.h"
#include "people/pupils/EcnEleve.h"
#include "platform/Modules.h"
#include "platform/windows/CodePages.h"
#include "print/dialogs/VclDlgs.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/SqueletteImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpListeEleve.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tests/ComptesEssai.h"
#include "tests/app/Boucle.h"
#include "tests/app/ListeElevesEssai.h"

using namespace tvl;

namespace {

using Horloge = std::chrono::steady_clock;

// The guardians' columns are never offered by the pupils list nor by its printout: the pupil's own
// e-mail and mobile stand in the place of the first guardian's name and mobile.
constexpr const char* kColonnesListe[] = {"ColEleveNom",   "ColElevePrenom",   "ColEleveNaissance", "ColEleveClasse",
                                          "ColEleveSexe",  "ColEleveAdresse1", "ColEleveCodePostal", "ColEleveVille",
                                          "ColEleveEmail", "ColELeveTelPort",  "ColEleveOptions",   "ColEleveNoNation"};
constexpr uint8_t kGenreEcranEleves = 8;

double Ms(Horloge::time_point a, Horloge::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// The part of a name that goes into an e-mail address: letters and digits, lower case.
std::string PartieCourriel(const std::string& texte) {
    std::string r;
    for (const char c : texte)
        if (std::isalnum(static_cast<unsigned char>(c))) r += char(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// The pupils added beside the demonstration base's own, spread over its classes, each with his
// address, e-mail and mobile, one guardian with his mobile and two options; every pupil then gets a national number.
bool AgrandirBase(uint32_t eleves) {
    static const char* const noms[] = {"MARTIN", "BERNARD", "THOMAS",  "PETIT",  "ROBERT",   "RICHARD", "DURAND", "DUBOIS",
                                       "MOREAU", "LAURENT", "SIMON",   "MICHEL", "LEFEBVRE", "LEROY",   "ROUX",   "DAVID",
                                       "BERTRAND", "MOREL", "FOURNIER", "GIRARD", "BONNET",  "DUPONT",  "LAMBERT", "FONTAINE"};
    static const char* const prenoms[] = {"Emma", "Gabriel", "Louise", "Raphael", "Jade", "Arthur", "Ambre", "Louis",
                                          "Alice", "Jules", "Rose", "Adam", "Anna", "Hugo", "Lina", "Maël", "Chloé", "Léo"};
    static const char* const rues[] = {"rue des Lilas", "avenue Jean Jaurès", "chemin du Moulin", "place de la République",
                                       "impasse des Érables", "boulevard Gambetta"};
    static const char* const villes[][2] = {{"69100", "Villeurbanne"}, {"69003", "Lyon"}, {"69500", "Bron"},
                                            {"69200", "Vénissieux"},  {"69120", "Vaulx-en-Velin"}};
    std::vector<uint32_t> classes, matieres;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        classes.push_back(StockageNumeroRecordCourant(UniteClasses().Table()));
        return false;
    });
    ParcourirNumeros(UniteMatieres().Table(), [&] {
        if (!MatiereCourante().Libelle.Texte().empty()) matieres.push_back(StockageNumeroRecordCourant(UniteMatieres().Table()));
        return false;
    });
    if (classes.empty() || matieres.size() < 2) return false;
    const auto ansi = [](const char* utf8) { return win::FromQString(QString::fromUtf8(utf8)); };
    bool ok = true;
    // one bracket over the whole growth: each change's own opens nothing
    std::optional<TCrochetTable> crochet(std::in_place);
    TTableStockage* table = UniteEleves().Table();
    for (uint32_t i = StockageNombreRecords(table); i < eleves; ++i) {
        const std::string nom = noms[i % std::size(noms)], prenom = ansi(prenoms[(i / 3) % std::size(prenoms)]);
        const double naissance = PremiereDate() - 4018 - double((i * 37) % 1826);
        if (!CreerEleve(nom, prenom, classes[i % classes.size()], naissance)) return false;
        const uint32_t eleve = StockageNumeroRecordCourant(table);
        const auto* ville = villes[i % std::size(villes)];
        const std::string adresse = std::to_string(1 + i % 97) + " " + ansi(rues[i % std::size(rues)]);
        ok = ModifierChampEleve(ChampEleve::Sexe, uint32_t(i % 2)) && ok;
        ok = ModifierChampEleve(ChampEleve::Adresse1, adresse) && ok;
        ok = ModifierChampEleve(ChampEleve::CodePostal, ville[0]) && ok;
        ok = ModifierChampEleve(ChampEleve::Ville, ansi(ville[1])) && ok;
        char tel[16];
        std::snprintf(tel, sizeof tel, "06%08u", 12000000 + i * 7919 % 87000000);
        ok = ModifierChampEleve(ChampEleve::TelPortable, std::string(tel)) && ok;
        ok = ModifierChampEleve(ChampEleve::Email, PartieCourriel(prenom) + "." + PartieCourriel(nom) + "@example.org") && ok;
        Responsables r;
        ResponsablesInitialiserEnregistrement(r);
        r.R[0].ResponsableUnique = 1;
        r.R[0].Nom.Affecter(nom);
        r.R[0].Prenoms.Affecter(ansi(prenoms[(i + 7) % std::size(prenoms)]));
        r.R[0].Adresse1.Affecter(adresse);
        r.R[0].CodePostal.Affecter(ville[0]);
        r.R[0].Ville.Affecter(ansi(ville[1]));
        std::snprintf(tel, sizeof tel, "07%08u", 12000000 + i * 6007 % 87000000);
        r.R[0].TelPortable.Affecter(tel);
        r.R[0].DestinataireBulletin = 1;
        ok = EleveEnregistrerResponsables(r) && ok;
        ok = CreerRelationMatiereEleve(matieres[i % matieres.size()], eleve, 1, false, 1) && ok;
        ok = CreerRelationMatiereEleve(matieres[(i + 3) % matieres.size()], eleve, 2, true, 1) && ok;
    }
    uint32_t rang = 0;
    ParcourirNumeros(table, [&] {
        ++rang;
        char ine[16];
        std::snprintf(ine, sizeof ine, "%09u%c%c", 70000000 + rang, 'A' + rang % 26, 'A' + rang / 26 % 26);
        ok = ModifierChampEleve(ChampEleve::NumeroNational, std::string(ine)) && ok;
        return false;
    });
    return ok && StockageNombreRecords(table) == eleves;
}

// The list's columns as its column chooser leaves them: the twelve shown in that order, every other
// hidden after them.
void MontrerColonnesListe() {
    std::vector<std::pair<std::string, bool>> ordre;
    for (const char* nom : kColonnesListe) ordre.emplace_back(nom, true);
    const TableColonnes t = TableDuGenre(kGenreEcranEleves);
    for (size_t i = 0; i < t.Nombre; ++i)
        if (std::find(std::begin(kColonnesListe), std::end(kColonnesListe), std::string(t.Colonnes[i].Nom)) == std::end(kColonnesListe))
            ordre.emplace_back(t.Colonnes[i].Nom, false);
    ColonnesListesSauverPosition();
    for (size_t i = 0; i < ordre.size(); ++i) {
        if (!ChercherColonneListe(kGenreEcranEleves, ordre[i].first)) continue;
        LigneColonneListe& l = LigneCouranteColonnes();
        l.Drapeaux = ordre[i].second ? uint8_t(l.Drapeaux | kColonneAffichee) : uint8_t(l.Drapeaux & ~kColonneAffichee);
        l.Ordre = uint32_t(i + 1);
        StockageModifierRecord(CatalogueColonnesListes);
    }
    ColonnesListesRestaurerPosition();
    AppliquerCatalogueColonnesEleves();
}

// What one printing left: its time, the file box's, and the report's geometry for the floor.
struct Impression {
    double Ms = -1, MsBoite = 0;
    ResultatPassage Passage;
    std::vector<std::string> Colonnes;
    bench::PagePlancher Page;
};

// Fichier > Imprimer on the list, the printout's form answered as the user does: Tout, then the PDF
// button, the file's name typed in the box that opens. The click on the button is what is timed.
Impression ImprimerTout(const std::string& pdf) {
    Impression r;
    QFile::remove(QString::fromStdString(pdf));
    Horloge::time_point boiteVue{}, boiteFermee{};
    QTimer boite;
    QObject::connect(&boite, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = dynamic_cast<TVyxOpenDialog*>(w);
            if (!d || !d->isVisible() || d->property("bancRepondu").toBool()) continue;
            d->setProperty("bancRepondu", true);
            boiteVue = Horloge::now();
            auto* nom = qobject_cast<QLineEdit*>(d->Standard("fileNameEdit"));
            if (!nom) {
                d->reject();
                return;
            }
            nom->setText(QString::fromStdString(pdf));
            QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(nom, &entree);
            boiteFermee = Horloge::now();
        }
    });
    boite.start(1);
    QTimer fiche;
    QObject::connect(&fiche, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = dynamic_cast<TFicheImpListeEleve*>(w);
            if (!f || !f->isVisible() || f->property("bancRepondu").toBool()) continue;
            f->setProperty("bancRepondu", true);
            fiche.stop();
            TQRVCLImprimante* p = f->QRVCLImprimante1;
            bench::Cliquer(p->RadioTout, QPoint(5, p->RadioTout->height() / 2));
            if (!p->RadioTout->isChecked()) {
                f->Close();
                return;
            }
            r.Colonnes = f->Colonnes->ColonnesImprimees();
            const auto t0 = Horloge::now();
            bench::Cliquer(p->BtnPdf);
            r.Ms = Ms(t0, Horloge::now());
            r.MsBoite = Ms(boiteVue, boiteFermee);
            r.Passage = f->DernierPassage;
            // the geometry the report used, in tenths of a millimetre
            const TQRVCLReport& q = f->QRVCLReport1;
            r.Page.Titre = win::ToQString(q.TitrePage);
            r.Page.LignesParPage = q.LignesParPage;
            r.Page.HauteurLigne = q.HauteurLigne;
            r.Page.HautCorps = q.TopMargin() + q.PageHeader()->HeightNative();
            r.Page.Gauche = q.LeftMargin();
            for (int32_t i = 1; i <= f->Colonnes->Liste->NombreColonnesImprimees(); ++i)
                r.Page.Largeurs.push_back(f->Colonnes->Liste->DonnerLargeurColonne(i));
            if (q.Font.Size() > 0) r.Page.PixelsPolice = q.Font.Size() * 600 / 72;
            if (f->isVisible()) f->Close();
        }
    });
    fiche.start(1);
    FicheMenus()->ActualiserCommandes();
    if (QAction* imprimer = FicheMenus()->Action("PrintBtn"); imprimer && imprimer->isEnabled()) imprimer->trigger();
    essai_coquille::TournerJusquAOisivete();
    return r;
}

std::string Poppler(const char* outil, const QStringList& arguments) {
    QProcess p;
    p.start(QString::fromLatin1(outil), arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}

// The PDF holds the pages the printout counted, and the first and last pupils printed, each with his
// name and first name on one row (the narrow columns cut the others).
std::string VerifierPdf(const std::string& pdf, int pages, const std::vector<uint32_t>& eleves) {
    const std::string info = Poppler("pdfinfo", {QString::fromStdString(pdf)});
    const size_t p = info.find("Pages:");
    if (p == std::string::npos) return "pdfinfo absent ou en échec";
    if (std::atoi(info.c_str() + p + 6) != pages) return "nombre de pages du PDF";
    const std::string texte = Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    for (const uint32_t e : {eleves.front(), eleves.back()}) {
        const auto eleve = LireEnregistrement<Eleve>(e);
        if (!eleve) return "élève illisible";
        const std::string nom = win::ToQString(eleve->Nom.Texte()).toStdString() + " ";
        const std::string prenom = " " + win::ToQString(eleve->Prenom.Texte()).toStdString() + " ";
        bool trouve = false;
        for (size_t debut = 0; debut < texte.size() && !trouve;) {
            const size_t fin = std::min(texte.find('\n', debut), texte.size());
            const std::string ligne = texte.substr(debut, fin - debut);
            trouve = ligne.find(nom) != std::string::npos && ligne.find(prenom) != std::string::npos;
            debut = fin + 1;
        }
        if (!trouve) return "ligne absente du PDF : " + nom + prenom;
    }
    return {};
}

double Mediane(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void BM_ListeElevesToutPdf(benchmark::State& etat) {
#ifdef TVL_BASE_DEMO
    static QTemporaryDir reglages;
    if (!std::getenv("TAVELIN_CONFIG_DIR")) setenv("TAVELIN_CONFIG_DIR", (reglages.path() + "/config").toUtf8().constData(), 1);
    if (!std::getenv("TAVELIN_DATA_DIR")) setenv("TAVELIN_DATA_DIR", (reglages.path() + "/donnees").toUtf8().constData(), 1);
    bench::ApplicationBanc("bench_impression_liste_eleves");
    InitialiserModulesDesCouches();
    QTemporaryDir dossier;
    bench::InstallerImprimantePdf(bench::FichierPdfBanc("bench_impression_liste_eleves_papier.pdf"));
    std::vector<std::string> messages;
    ProcAfficherMessage = [&](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        messages.push_back(t);
        std::fprintf(stderr, "message: %s\n", t.c_str());
        return 1;
    };
    // the supervisor logged in, as the login window leaves him
    essai::ConnexionDonnees connexion;
    if (!connexion.ConnecterSansFenetre(essai::kSuperviseur)) {
        etat.SkipWithError("connexion");
        return;
    }
    CreerFenetrePrincipale();
    TEcranPrincipal* fenetre = EcranPrincipal();
    fenetre->SetBounds(0, 0, 1300, 860);
    fenetre->show();
    essai_coquille::TournerJusquAOisivete();
    const uint32_t eleves = bench::Taille(1000u, 200u);
    if (!bench::OuvrirCopieBaseDemo(TVL_BASE_DEMO, dossier) || !AgrandirBase(eleves)) {
        etat.SkipWithError("base de démonstration absente, refusée ou non agrandie");
        LibererFenetrePrincipale();
        return;
    }
    essai_coquille::TournerJusquAOisivete();
    SelectionnerOnglet(kOngletDonnees, kPageEleves, true);
    essai_coquille::TournerJusquAOisivete();
    TFicheListeEleves* liste = FicheListeEleves();
    if (!liste || PageDonneesCourante() != kPageEleves || SousVueDonneeEleveCourante != kSousVueListe) {
        etat.SkipWithError("liste des élèves absente");
        LibererFenetrePrincipale();
        return;
    }
    MontrerColonnesListe();
    TVyxSortedStringList* l = liste->ListeEleves;
    essai_demo::TrierListeElevesParClasseEtNom(*liste, {2, 4, 6});
    essai_coquille::TournerJusquAOisivete();
    const std::vector<uint32_t> lignes = essai_demo::LignesListeEleves();
    const uint32_t courant = SelectionRessources[kVueRessourceEleves].Courant;

    // the floor's texts: Tout's pupils in its order, read by the list's own column routines
    const std::vector<uint32_t> tout = RessourcesAImprimer(SourceListeEleves(), TRessourceImpression::Tout);
    std::vector<std::vector<QString>> textes;
    std::vector<QString> titres;
    for (const char* nom : kColonnesListe) {
        ColonnesListesSauverPosition();
        titres.push_back(ChercherColonneListe(9, nom) ? win::ToQString(LigneCouranteColonnes().LibelleLong.Texte()) : QString());
        ColonnesListesRestaurerPosition();
    }
    {
        TPositionSauvee garde(UniteEleves().Table());
        for (const uint32_t e : tout) {
            if (!StockageAllerAuRecord(UniteEleves().Table(), e)) continue;
            std::vector<QString>& ligne = textes.emplace_back();
            for (const char* nom : kColonnesListe) {
                std::string t;
                TexteColonneEleve(NumeroColonneEleve(nom) & 0x7F, t);
                ligne.push_back(win::ToQString(t));
            }
        }
    }

    const int passages = bench::EssaiRapide() ? 1 : 5;
    const std::string pdf = bench::FichierPdfBanc("bench_impression_liste_eleves.pdf");
    const QString plancher = QString::fromStdString(bench::FichierPdfBanc("bench_impression_liste_eleves_pair.pdf"));
    std::vector<double> programme, boite, pair;
    Impression derniere;
    int pagesPlancher = 0;
    for (auto _ : etat) {
        for (int i = 0; i < passages; ++i) {
            derniere = ImprimerTout(pdf);
            if (derniere.Ms < 0 || derniere.Passage.Pages <= 0) {
                etat.SkipWithError("aucun PDF écrit");
                break;
            }
            if (derniere.Passage.Lignes != tout.size() || derniere.Colonnes.size() != std::size(kColonnesListe)) {
                std::fprintf(stderr, "%u lignes imprimées pour %zu ; colonnes :", derniere.Passage.Lignes, tout.size());
                for (const std::string& c : derniere.Colonnes) std::fprintf(stderr, " %s", c.c_str());
                std::fprintf(stderr, "\n");
                etat.SkipWithError("lignes ou colonnes imprimées");
                break;
            }
            if (essai_demo::LignesListeEleves() != lignes || l->NombreLignesSelectionnees() != 3 || SelectionRessources[kVueRessourceEleves].Courant != courant) {
                etat.SkipWithError("la liste a changé");
                break;
            }
            programme.push_back(derniere.Ms);
            boite.push_back(derniere.MsBoite);
            const auto t0 = Horloge::now();
            pagesPlancher = bench::EcrirePlancherPdf(
                plancher, derniere.Page, uint32_t(textes.size()), [&](uint32_t ligne, size_t c) { return textes[ligne - 1][c]; },
                [&](size_t c) { return titres[c]; });
            pair.push_back(Ms(t0, Horloge::now()));
        }
    }
    if (!programme.empty()) {
        if (const std::string erreur = VerifierPdf(pdf, derniere.Passage.Pages, tout); !erreur.empty()) etat.SkipWithError(erreur.c_str());
        if (!messages.empty()) etat.SkipWithError(("message : " + messages.front()).c_str());
    }
    etat.counters["eleves"] = double(tout.size());
    etat.counters["pages"] = derniere.Passage.Pages;
    etat.counters["pages_plancher"] = pagesPlancher;
    etat.counters["ms_programme"] = Mediane(programme);
    etat.counters["ms_boite"] = Mediane(boite);
    etat.counters["ms_plancher"] = Mediane(pair);
    etat.counters["x_plancher"] = Mediane(pair) > 0 ? Mediane(programme) / Mediane(pair) : 0;
    std::printf("\n%zu élèves, %d pages ; passages (ms) :", tout.size(), derniere.Passage.Pages);
    for (size_t i = 0; i < programme.size(); ++i) std::printf(" %.0f (boîte %.0f) / %.0f", programme[i], boite[i], pair[i]);
    std::printf("\n");
    FermerBase();
    LibererFenetrePrincipale();
    LibererFichesOuvertes();
#else
    etat.SkipWithError("construit sans la base de démonstration");
#endif
}

} // namespace

BENCHMARK(BM_ListeElevesToutPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
