// The ministry's staff extract in the running program, with the mouse: an administrator in
// modification mode finds Échanges > "Récupérer des données depuis STSWEB" on a copy of the
// demonstration base, chooses the hand-made extract of tests/data/personnels in the real file
// dialog (its boxes ticked or not with the mouse), answers the correspondence screens and closes the
// printed report; a new school builds its base from the extract through the start screen's
// construction assistant. What the import wrote is read again after a save and a new opening. The
// consultation mode is not offered the command; a cancelled screen, a refused file and an abandoned
// import leave the base's files as they were.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ApercuPdfEssai.h"
#include "FenetreDemoEssai.h"
#include "FichiersBaseDemo.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "admin/parameters/Parametres.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/Attente.h"
#include "dialogs/FicheAssistantConstructionBase.h"
#include "foundation/DateHeure.h"
#include "imports/common/ImpBilanImport.h"
#include "imports/structures/CommandeImportStsWeb.h"
#include "imports/structures/TransfertStsWeb.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/dialogs/VclDlgs.h"
#include "print/ImpressionEssai.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/services/ServicesParcours.h"
#include "tables/TvlInformationBase.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/DureesPlaces.h"
#include "timetable/FicheCorrespondanceVyx.h"

namespace tvl {
namespace import_personnel {

template <size_t N> std::string TextePersonnel(const ShortString<N>& s) { return win::Cp1252ToUtf8(s.Texte()); }

// The people, structures and subjects the hand-made extract names.
const std::set<std::string> kNomsExtrait = {"MARTIN", "BERNARD", "NOUVEAU", "VACATAIRE", "LEGRAND", "PRINCIPAL", "GESTION"};
const std::set<std::string> kStructuresExtrait = {"6A", "6C", "LAT6"};
const std::set<std::string> kCodesMatieresExtrait = {"FRANC", "MATHS", "PH-CH"};

template <class R, class C> std::string NomDe(const TUniteTable& unite, uint32_t numero, C R::*champ) {
    if (!numero) return "-";
    const auto r = LireEnregistrement<R>(unite, numero);
    return r ? TextePersonnel((*r).*champ) : "?";
}

std::string CiviliteDe(uint32_t numero) {
    if (!numero) return "-";
    const auto c = LireEnregistrement<Civilite>(UniteCivilites(), numero);
    return c ? TextePersonnel(c->Libelle) : "?";
}

// What the extract's import leaves in the base, as sorted lines: its teachers with their civility
// and discipline, its staff with their function, its classes with their head teacher, its group, its
// subjects and every service of its teachers with its volume in places.
std::vector<std::string> ContenuPersonnel() {
    std::vector<std::string> v;
    UniteProfesseurs().Parcourir(0, [&] {
        const Professeur& p = ProfesseurCourant();
        if (!kNomsExtrait.count(TextePersonnel(p.Nom))) return false;
        std::string discipline = "-";
        if (const auto d = p.Discipline ? LireEnregistrement<Discipline>(UniteDisciplines(), p.Discipline) : std::nullopt)
            discipline = TextePersonnel(d->Code) + " " + TextePersonnel(d->Libelle);
        v.push_back("professeur " + TextePersonnel(p.Nom) + " " + TextePersonnel(p.Prenom) + " civilite " + CiviliteDe(p.Civilite) +
                    " discipline " + discipline);
        return false;
    });
    UniteAgents().Parcourir(0, [&] {
        const Agent& a = AgentCourant();
        if (!kNomsExtrait.count(TextePersonnel(a.Nom))) return false;
        v.push_back("personnel " + TextePersonnel(a.Nom) + " " + TextePersonnel(a.Prenoms) + " civilite " + CiviliteDe(a.Civilite) +
                    " fonction " + NomDe<Fonction>(UniteFonctions(), a.Fonction, &Fonction::Nom));
        return false;
    });
    UniteClasses().Parcourir(0, [&] {
        const Classe& c = ClasseCourante();
        if (!kStructuresExtrait.count(TextePersonnel(c.Nom))) return false;
        v.push_back("classe " + TextePersonnel(c.Nom) + " pp " + NomDe<Professeur>(UniteProfesseurs(), c.ProfPrincipal, &Professeur::Nom));
        return false;
    });
    UniteGroupes().Parcourir(0, [&] {
        if (kStructuresExtrait.count(TextePersonnel(GroupeCourant().Nom))) v.push_back("groupe " + TextePersonnel(GroupeCourant().Nom));
        return false;
    });
    UniteMatieres().Parcourir(0, [&] {
        const Matiere& m = MatiereCourante();
        if (kCodesMatieresExtrait.count(TextePersonnel(m.Code))) v.push_back("matiere " + TextePersonnel(m.Code) + " " + TextePersonnel(m.Libelle));
        return false;
    });
    UniteServices().Parcourir(0, [&] {
        const Service s = ServiceCourant();
        const std::string professeur = NomDe<Professeur>(UniteProfesseurs(), s.Professeur, &Professeur::Nom);
        if (!kNomsExtrait.count(professeur)) return false;
        std::string matiere = "-";
        if (const auto m = s.Matiere ? LireEnregistrement<Matiere>(UniteMatieres(), s.Matiere) : std::nullopt) matiere = TextePersonnel(m->Code);
        std::string structure = s.Groupe ? "groupe " + NomDe<Groupe>(UniteGroupes(), s.Groupe, &Groupe::Nom)
                                         : "classe " + NomDe<Classe>(UniteClasses(), s.Classe, &Classe::Nom);
        v.push_back("service " + professeur + " " + matiere + " " + structure + " " + std::to_string(s.VolumeHoraire));
        return false;
    });
    std::sort(v.begin(), v.end());
    return v;
}

std::string Lignes(const std::vector<std::string>& v) {
    std::string t;
    for (const auto& l : v) t += l + "\n";
    return t;
}

// The lines of one kind ("service ", "professeur "...).
std::vector<std::string> DuGenre(const std::vector<std::string>& v, const std::string& genre) {
    std::vector<std::string> r;
    for (const auto& l : v)
        if (l.rfind(genre, 0) == 0) r.push_back(l);
    return r;
}

struct EntreeHistoriquePersonnel {
    uint8_t Genre;
    std::string Texte;
};

std::vector<EntreeHistoriquePersonnel> HistoriquePersonnel() {
    std::vector<EntreeHistoriquePersonnel> v;
    InformationsBaseParcourir(
        [](void* d) {
            const InformationBase& i = InformationBaseCourante();
            static_cast<std::vector<EntreeHistoriquePersonnel>*>(d)->push_back({i.Genre, i.Texte.Texte()});
            return false;
        },
        &v);
    return v;
}

int EntreesPersonnel(const std::vector<EntreeHistoriquePersonnel>& h, const char* texte) {
    int n = 0;
    for (const auto& e : h) n += e.Genre == 7 && e.Texte == texte;
    return n;
}

// What a run of the import showed: the screens in their order, the report's rows, the
// correspondence screens' rows.
struct VuPersonnel {
    std::vector<std::string> Ecrans;
    std::vector<std::string> Bilan;
    std::map<int, std::vector<std::string>> Correspondances;
    std::string Impression; // the report's printout as text
};

class ImportPersonnelFenetre : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeCrochet<CoquillePourDonnees> coquille_{CoquilleDonnees};
    ::essai::GardeCrochet<EcransPourImportStsWeb> ecrans_{EcransImportStsWeb};
    QTemporaryDir extrait{QDir::tempPath() + "/tavelin-import-personnel-XXXXXX"};

    // The extract copied into the test's folder; a file of another root beside it.
    std::string CopierExtrait() {
        EXPECT_TRUE(extrait.isValid());
        const QString cible = QDir(extrait.path()).filePath("Personnels.xml");
        EXPECT_TRUE(QFile::copy(QStringLiteral(TVL_SOURCE_DIR "/tests/data/personnels/Personnels.xml"), cible));
        return cible.toStdString();
    }

    static std::string Qui() { return CodeUtilisateurCourant.empty() ? std::string("sans-connexion") : CodeUtilisateurCourant; }

    static bool Offerte(const char* id) {
        QMenu* m = nullptr;
        QAction* a = ::essai_demo::OuvrirMenuDeCommande(kMenuEchanges, id, &m);
        essai_coquille::TournerJusquAOisivete();
        const bool offerte = m && m->isVisible() && a && a->isVisible() && a->isEnabled();
        if (QApplication::activePopupWidget()) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        essai_coquille::TournerJusquAOisivete();
        return offerte;
    }

    // The scripted user of one run: the file dialog given that path, the boxes of `decocher` (0 to
    // 4) unticked with the mouse; each correspondence screen validated, or "Annuler l'importation"
    // clicked on the screen of that kind; the report read, its image kept and closed.
    VuPersonnel Repondre(const std::string& chemin, std::set<int> decocher, int genreAnnule, const std::string& image,
                         const std::function<void()>& lancer) {
        VuPersonnel vu;
        test::Repondeur<TCheckBoxOpenDialog> dialogue([&](TCheckBoxOpenDialog* d) {
            vu.Ecrans.push_back("dialogue");
            EXPECT_EQ(d->NombreDeParametre(), 5u);
            for (int i = 0; i < 5; ++i) {
                EXPECT_TRUE(d->Parametres[size_t(i)]->Checked()) << i;
                if (decocher.count(i)) {
                    QWidget* c = d->Parametres[size_t(i)];
                    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
                    EXPECT_FALSE(d->Parametres[size_t(i)]->Checked()) << i;
                }
            }
            if (!image.empty()) test::SauverImage(d, "import-personnel-dialogue-" + image);
            if (chemin.empty()) {
                QTest::keyClick(d, Qt::Key_Escape);
                return;
            }
            test::ChoisirFichier(d, QString::fromStdString(chemin));
        });
        test::Repondeur<TFicheCorrespondanceVyx> correspondance([&](TFicheCorrespondanceVyx* c) {
            vu.Ecrans.push_back("correspondance " + std::to_string(c->Genre()));
            EXPECT_EQ(c->Mode(), kModeCorrespondanceStsWeb);
            auto& lignes = vu.Correspondances[c->Genre()];
            for (int l = 1; l <= c->NombreLignes(); ++l)
                if (c->AllerALigne(l)) lignes.push_back(win::Cp1252ToUtf8(c->LigneCourante().Nom.Texte()));
            if (!image.empty()) test::SauverImage(c, "import-personnel-correspondance-" + std::to_string(c->Genre()) + "-" + image);
            if (c->Genre() == genreAnnule) {
                EXPECT_TRUE(c->BoutonAnnulerImport->isVisible());
                QTest::mouseClick(c->BoutonAnnulerImport, Qt::LeftButton, {}, c->BoutonAnnulerImport->rect().center());
            } else {
                QTest::mouseClick(c->BoutonValider, Qt::LeftButton, {}, c->BoutonValider->rect().center());
            }
        });
        test::Repondeur<TFicheImpBilanImport> bilan([&](TFicheImpBilanImport* fi) {
            vu.Ecrans.push_back("bilan");
            for (const LigneBilanImprimee& l : fi->Lignes()) vu.Bilan.push_back(win::Cp1252ToUtf8(l.Texte + (l.Source.empty() ? "" : " | " + l.Source)));
            const std::string pdf = ::essai::DossierArtefacts().toStdString() + "/import-personnel-bilan-" + (image.empty() ? "x" : image) + ".pdf";
            essai_demo::ApercuEnPdfPuisFermer(fi, pdf);
            if (QFile::exists(QString::fromStdString(pdf)))
                vu.Impression = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
            if (!image.empty() && QFile::exists(QString::fromStdString(pdf)))
                test::Poppler("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(pdf),
                                           ::essai::DossierArtefacts() + "/import-personnel-bilan-" + QString::fromStdString(image)});
        });
        lancer();
        essai_coquille::TournerJusquAOisivete();
        return vu;
    }

    VuPersonnel ImporterParLeMenu(const std::string& chemin, std::set<int> decocher = {}, int genreAnnule = -1,
                                  const std::string& image = {}) {
        return Repondre(chemin, std::move(decocher), genreAnnule, image, [] {
            ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdImporterDonneesStsWeb)) << "offered to " << CodeUtilisateurCourant;
        });
    }

    std::string NomBase() const { return QFileInfo(TVL_BASE_DEMO).completeBaseName().toStdString(); }
    std::map<std::string, QByteArray> Fichiers() const {
        return ::essai::FichiersBaseDemo(dossier.path(), QString::fromStdString(NomBase()));
    }
    // Saved from the File menu (an unchanged base may have nothing to save), closed, opened again.
    void EnregistrerEtRouvrir(const std::string& chemin, bool changee = true) {
        const bool enregistree = ::essai_demo::CliquerCommandeMenu("MenuFichier", "CmdEnregistrer");
        if (changee) {
            ASSERT_TRUE(enregistree);
        }
        ASSERT_TRUE(FermerBaseApresConfirmation());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(OuvrirBase(chemin, false)) << (messages.empty() ? "" : messages.back());
        essai_coquille::TournerJusquAOisivete();
    }
};

// The supervisor is offered both commands of the exchanges menu; consultation is offered neither.
TEST_F(ImportPersonnelFenetre, OfferteALAdministrateurPasEnConsultation) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1024, 700));
    EXPECT_TRUE(Offerte(kCmdImporterDonneesStsWeb)) << "the supervisor";
    EXPECT_TRUE(Offerte(kCmdConstruireBaseStsWeb)) << "the supervisor";
    ASSERT_TRUE(FermerBaseApresConfirmation());
    connexion_.emplace();
    ASSERT_TRUE(connexion_->Connecter(::essai::kConsultation));
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(Offerte(kCmdImporterDonneesStsWeb)) << "in consultation";
    EXPECT_FALSE(Offerte(kCmdConstruireBaseStsWeb)) << "in consultation";
}

// Into the demonstration base: MARTIN Claire and BERNARD Paul, French and mathematics and 6A are
// found; NOUVEAU Marc and VACATAIRE Zoé, physics and chemistry, 6C and the group LAT6 go to the
// correspondence screens, validated, which create them. The staff members are not matched and are
// said in the report; the history gains the entry of kind 7 "1". After a save and a new opening the
// same content is read; the same file imported again changes no service: the found services take
// the file's volume and nothing is added twice.
TEST_F(ImportPersonnelFenetre, DansLaBaseOuvertePuisUneSecondeFois) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const std::string chemin = CopierExtrait();
    const int pph = std::max(1, GrilleHoraireBase.PlacesParHeure);
    const std::vector<EntreeHistoriquePersonnel> avant = HistoriquePersonnel();
    VuPersonnel vu = ImporterParLeMenu(chemin, {}, -1, "base-ouverte-" + Qui());
    if (HasFatalFailure()) return;
    EXPECT_EQ(Lignes(vu.Ecrans), Lignes({"dialogue", "correspondance 3", "correspondance 0", "correspondance 1", "correspondance 2", "bilan"}))
        << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Lignes(vu.Correspondances[3]), Lignes({"Physique-chimie"}));
    EXPECT_EQ(Lignes(vu.Correspondances[0]), Lignes({"NOUVEAU", "VACATAIRE"}));
    EXPECT_EQ(Lignes(vu.Correspondances[1]), Lignes({"6C"}));
    EXPECT_EQ(Lignes(vu.Correspondances[2]), Lignes({"LAT6"}));
    EXPECT_EQ(EntreesPersonnel(HistoriquePersonnel(), "1"), EntreesPersonnel(avant, "1") + 1);
    const std::string rapport = Lignes(vu.Bilan);
    for (const char* attendu : {"LEGRAND Anne n'est pas un enseignant", "PRINCIPAL Jean n'est pas un enseignant", "Personnels.xml, ligne"})
        EXPECT_NE(rapport.find(attendu), std::string::npos) << attendu << "\n" << rapport;
    EXPECT_NE(vu.Impression.find("Compte rendu de l'importation des personnels et des structures"), std::string::npos) << vu.Impression;
    // the establishment's name from its category and complement, the academy and the year
    EXPECT_EQ(NomEtablissement(), "CLG DES ESSAIS");
    EXPECT_EQ(AcademieEtablissement(), "ESSAI");
    EXPECT_EQ(AnneeScolaire(), "2026");

    const auto places = [pph](double heures) { return std::to_string(PlacesDeDuree(heures, pph)); };
    const std::vector<std::string> services = DuGenre(ContenuPersonnel(), "service ");
    // BERNARD's two mathematics services of 6A are one record: 3 h and 1 h added within the import
    const std::string bernard = "service BERNARD MATHS classe 6A " + std::to_string(PlacesDeDuree(3, pph) + PlacesDeDuree(1, pph));
    for (const std::string& attendu : {"service MARTIN FRANC classe 6A " + places(4.5), bernard, "service NOUVEAU MATHS classe 6A " + places(3),
                                       "service NOUVEAU PH-CH classe 6C " + places(2.5), "service VACATAIRE FRANC groupe LAT6 " + places(1.30)})
        EXPECT_EQ(std::count(services.begin(), services.end(), attendu), 1) << attendu << "\n" << Lignes(services);
    const std::vector<std::string> contenu = ContenuPersonnel();
    for (const char* attendu : {"professeur NOUVEAU Marc civilite - discipline L1500 Physique-chimie", "classe 6C pp -", "groupe LAT6",
                                "matiere PH-CH Physique-chimie"})
        EXPECT_EQ(std::count(contenu.begin(), contenu.end(), std::string(attendu)), 1) << attendu << "\n" << Lignes(contenu);
    EXPECT_TRUE(DuGenre(contenu, "personnel ").empty()) << "the open base's staff are not matched\n" << Lignes(contenu);

    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(Base()));
    EXPECT_EQ(Lignes(ContenuPersonnel()), Lignes(contenu));

    // again: everything is found, no screen but the dialog and the report, no service changed
    const VuPersonnel encore = ImporterParLeMenu(chemin);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Lignes(encore.Ecrans), Lignes({"dialogue", "bilan"})) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Lignes(ContenuPersonnel()), Lignes(contenu)) << "a second import doubles no service";
    // each service record found with the file's volume: none written again
    EXPECT_NE(Lignes(encore.Bilan).find("Services : 0 créés, 5 trouvés, 0 mis à jour, 0 écartés"), std::string::npos) << Lignes(encore.Bilan);
    EXPECT_EQ(EntreesPersonnel(HistoriquePersonnel(), "1"), EntreesPersonnel(avant, "1") + 2);
}

// A service the base had takes the file's volume instead of adding to it; unticking "Services"
// leaves the other data transferred and creates no service.
TEST_F(ImportPersonnelFenetre, UnServiceExistantPrendLeVolumeDuFichierEtSansServices) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const std::string chemin = CopierExtrait();
    const int pph = std::max(1, GrilleHoraireBase.PlacesParHeure);
    const auto servicesAvant = DuGenre(ContenuPersonnel(), "service ");
    // unticked: Services (box 3)
    VuPersonnel vu = ImporterParLeMenu(chemin, {3}, -1, "sans-services-" + Qui());
    if (HasFatalFailure()) return;
    EXPECT_EQ(Lignes(DuGenre(ContenuPersonnel(), "service ")), Lignes(servicesAvant)) << "no service without the box";
    EXPECT_FALSE(DuGenre(ContenuPersonnel(), "professeur NOUVEAU").empty()) << Lignes(ContenuPersonnel());

    // MARTIN's French in 6A given another volume, then the file again with its services
    ASSERT_TRUE(ServicesTrouver(true, MatieresChercherParLibelleEtCode(win::Utf8ToCp1252("Français").value_or(""), "FRANC") ? NumeroCourant(UniteMatieres()) : 0,
                                essai_demo::ClasseDeNom("6A"), 0, [] {
                                    TPositionSauvee garde(UniteProfesseurs().Table());
                                    uint32_t n = 0;
                                    UniteProfesseurs().Parcourir(0, [&] {
                                        if (ProfesseurCourant().Nom.Texte() == "MARTIN") n = NumeroCourant(UniteProfesseurs());
                                        return n != 0;
                                    });
                                    return n;
                                }()));
    ASSERT_TRUE(ModifierVolumeHoraireService(40));
    vu = ImporterParLeMenu(chemin);
    if (HasFatalFailure()) return;
    const auto services = DuGenre(ContenuPersonnel(), "service MARTIN FRANC classe 6A");
    EXPECT_EQ(Lignes(services), Lignes({"service MARTIN FRANC classe 6A " + std::to_string(PlacesDeDuree(4.5, pph))}));
}

// The dialog cancelled, the subjects' screen's "Annuler l'importation", and a file whose root is not
// the extract's: each leaves the base's files byte for byte, the establishment and the history as
// they were; the abandon and the refusal are said, the cancelled dialog silently.
TEST_F(ImportPersonnelFenetre, AnnuleAbandonneOuRefuseRienNeChange) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const std::string chemin = CopierExtrait();
    const QString autre = QDir(extrait.path()).filePath("Autre.xml");
    {
        QFile f(autre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?>\n<BEE_ELEVES>\n<PARAMETRES><UAJ CODE=\"1\"/></PARAMETRES>\n</BEE_ELEVES>\n");
    }
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(Base(), false));
    const auto fichiers = Fichiers();
    const auto contenu = ContenuPersonnel();
    const std::string etablissement = NomEtablissement();
    const size_t historique = HistoriquePersonnel().size();
    struct Cas {
        const char* Nom;
        std::string Chemin;
        int GenreAnnule;
        const char* Message; // a part of the one message, none when null
        std::vector<std::string> Ecrans;
    };
    const Cas cas[] = {
        {"dialog cancelled", "", -1, nullptr, {"dialogue"}},
        {"subjects' screen cancelled", chemin, kFicheCorrespondanceMatieres, "Import abandonn", {"dialogue", "correspondance 3"}},
        {"another root", autre.toStdString(), -1, "BEE_ELEVES", {"dialogue"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        messages.clear();
        const VuPersonnel vu = ImporterParLeMenu(c.Chemin, {}, c.GenreAnnule, c.GenreAnnule >= 0 ? "abandon-" + Qui() : "");
        if (HasFatalFailure()) return;
        EXPECT_EQ(Lignes(vu.Ecrans), Lignes(c.Ecrans));
        EXPECT_EQ(Lignes(ContenuPersonnel()), Lignes(contenu));
        EXPECT_EQ(NomEtablissement(), etablissement);
        EXPECT_EQ(HistoriquePersonnel().size(), historique);
        if (!c.Message) {
            EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
        } else {
            ASSERT_EQ(messages.size(), 1u) << essai_coquille::MessagesVus(messages);
            EXPECT_NE(messages[0].find(c.Message), std::string::npos) << messages[0];
        }
        ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(Base(), false));
        EXPECT_EQ(::essai::EcartsFichiersTables(fichiers, Fichiers()), "");
    }
}

// A new school: no base open, the start screen's button opens the construction assistant whose
// staff-extract way is chosen with the mouse; the file dialog, then the base named by the save
// dialog. Teachers with their civility and discipline, MARTIN head teacher of 6A, the CPE with
// her function, the director left out and said, the classes, the group and the services with
// their places; the same after a new opening. The history holds the entry of kind 7 "0".
TEST_F(ImportPersonnelFenetre, UneNouvelleEcoleParLAssistant) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const std::string chemin = CopierExtrait();
    const std::string nouvelle = dossier.filePath("Ecole.TVL").toStdString();
    CoquilleDonnees.ChoisirFichierEnregistrement = [nouvelle](const std::string&, const std::string&, const std::string&) {
        return std::optional<std::string>(nouvelle);
    };
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_FALSE(BaseChargee());
    std::vector<std::string> assistant;
    test::Repondeur<TFicheAssistantConstructionBase> a([&](TFicheAssistantConstructionBase* fa) {
        assistant.push_back("assistant");
        QTest::mouseClick(fa->RbConstructionStsWeb, Qt::LeftButton, {}, QPoint(8, fa->RbConstructionStsWeb->height() / 2));
        EXPECT_TRUE(fa->RbConstructionStsWeb->isChecked());
        EXPECT_EQ(fa->VoieChoisie(), kVoieStsWeb);
        test::SauverImage(fa, "import-personnel-assistant-" + Qui());
        QTest::mouseClick(fa->BtnConstruire, Qt::LeftButton);
    });
    const VuPersonnel vu = Repondre(chemin, {}, -1, "construction-" + Qui(), [&] {
        QTest::mouseClick(f->Logo->ButtonCreerBase, Qt::LeftButton);
        essai_coquille::TournerJusquAOisivete();
        TVL_ATTENDRE_QUE(BaseChargee());
    });
    if (HasFatalFailure()) return;
    ASSERT_TRUE(BaseChargee()) << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(Lignes(assistant), Lignes({"assistant"}));
    EXPECT_EQ(Lignes(vu.Ecrans), Lignes({"dialogue", "bilan"})) << "a new base has nothing to match";
    EXPECT_EQ(EntreeCourante()->NomFichier(), "Ecole.TVL");
    EXPECT_EQ(EntreesPersonnel(HistoriquePersonnel(), "0"), 1);
    const int pph = std::max(1, GrilleHoraireBase.PlacesParHeure);
    const auto places = [pph](double heures) { return std::to_string(PlacesDeDuree(heures, pph)); };
    const std::string m = win::Cp1252ToUtf8(TraduireCle("TvlCiviliteMonsieur")), mme = win::Cp1252ToUtf8(TraduireCle("TvlCiviliteMme"));
    const std::vector<std::string> attendu = {
        "classe 6A pp MARTIN",
        "classe 6C pp NOUVEAU",
        "groupe LAT6",
        "matiere FRANC Français",
        "matiere MATHS Mathématiques",
        "matiere PH-CH Physique-chimie",
        "personnel LEGRAND Anne civilite " + mme + " fonction CPE",
        "professeur BERNARD Paul civilite " + m + " discipline L1300 Mathématiques",
        "professeur MARTIN Claire civilite " + mme + " discipline L0202 Lettres moderne",
        "professeur NOUVEAU Marc civilite " + m + " discipline L1500 Physique-chimie",
        "professeur VACATAIRE Zoé civilite - discipline -",
        "service BERNARD MATHS classe 6A " + std::to_string(PlacesDeDuree(3, pph) + PlacesDeDuree(1, pph)),
        "service MARTIN FRANC classe 6A " + places(4.5),
        "service NOUVEAU MATHS classe 6A " + places(3),
        "service NOUVEAU PH-CH classe 6C " + places(2.5),
        "service VACATAIRE FRANC groupe LAT6 " + places(1.30),
    };
    std::vector<std::string> tries = attendu;
    std::sort(tries.begin(), tries.end());
    EXPECT_EQ(Lignes(ContenuPersonnel()), Lignes(tries));
    const std::string rapport = Lignes(vu.Bilan);
    for (const char* dit : {"PRINCIPAL Jean n'est pas un enseignant", "GESTION Luc n'est pas un enseignant"})
        EXPECT_NE(rapport.find(dit), std::string::npos) << dit << "\n" << rapport;
    EXPECT_EQ(NomEtablissement(), "CLG DES ESSAIS");
    ASSERT_NO_FATAL_FAILURE(EnregistrerEtRouvrir(nouvelle));
    EXPECT_EQ(Lignes(ContenuPersonnel()), Lignes(tries));
}

// A construction whose file is refused (another root) keeps the open base: nothing is written,
// the base that was open stays open, its files as they were.
TEST_F(ImportPersonnelFenetre, UneConstructionRefuseeGardeLaBaseOuverte) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    const QString autre = QDir(extrait.path()).filePath("Autre.xml");
    {
        QFile fa(autre);
        ASSERT_TRUE(fa.open(QIODevice::WriteOnly));
        fa.write("<?xml version=\"1.0\"?>\n<EDT>\n<PARAMETRES/>\n</EDT>\n");
    }
    const auto fichiers = Fichiers();
    const std::string base = CheminBase;
    int enregistrements = 0;
    CoquilleDonnees.ChoisirFichierEnregistrement = [&](const std::string&, const std::string&, const std::string&) {
        ++enregistrements;
        return std::optional<std::string>();
    };
    messages.clear();
    const VuPersonnel vu = Repondre(autre.toStdString(), {}, -1, "", [] {
        ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, kCmdConstruireBaseStsWeb));
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(Lignes(vu.Ecrans), Lignes({"dialogue"}));
    EXPECT_EQ(enregistrements, 0);
    ASSERT_TRUE(BaseChargee());
    EXPECT_EQ(CheminBase, base);
    ASSERT_EQ(messages.size(), 1u) << essai_coquille::MessagesVus(messages);
    EXPECT_NE(messages[0].find("EDT"), std::string::npos) << messages[0];
    EXPECT_EQ(::essai::EcartsFichiersTables(fichiers, Fichiers()), "");
}

} // namespace import_personnel
} // namespace tvl
