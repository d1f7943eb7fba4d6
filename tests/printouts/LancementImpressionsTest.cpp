// The print dispatcher of the data and services tabs as a table of screen states, each giving its
// printout's key or none, the slots the printouts folder answers the data layers, and the printer
// set-ups of an older installation's ".imp" handed to the printer of their name.
#include <gtest/gtest.h>
#include <QPageLayout>
#include <QFile>
#include <QDir>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "basefile/EditionsPourDonnees.h"
#include "basefile/FichiersAnnexes.h"
#include "controls/EtatFenetre.h"
#include "dialogs/DonneeAgents.h"
#include "people/DonneeProfesseur.h"
#include "people/FicheDonnees.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ParamImpBulletin.h"
#include "printouts/dispatch/LancementImpressions.h"

namespace tvl {
namespace {

// The starting state of the data tab's cases: the tab, the resource view and the page are set and
// the rest keeps its defaults, so each case spells out just what makes its screen different.
EtatEcransImpression Donnees(int vue, int page) {
    EtatEcransImpression e;
    e.Onglet = kOngletDonnees;
    e.Vue = vue;
    e.PageDonnees = page;
    return e;
}

// Each case describes a screen through its state alone, with no window opened, and names the
// printout that the dispatcher must choose for it.
TEST(LancementImpressions, UneImpressionParEcran) {
    struct Cas {
        const char* ecran;
        EtatEcransImpression etat;
        const char* cle;  // nullptr: no printout
    };
    // Takes the state by value and returns the changed copy, so a case is written as one
    // expression and never alters the state of another.
    auto avec = [](EtatEcransImpression e, auto modifier) {
        modifier(e);
        return e;
    };
    // Several cases hold a state left by another screen. The supervisors' screen wins over the
    // teachers' list while it is shown, and a sub-view set under tab 0 or 12 must not print. For
    // the pupils' documents the page of the file decides as well: 9 and 11 print, 3 does not, 7
    // needs its right, and 10 prints once its view has been set. A tab whose page is not set gives
    // none, even when another tab's page is still filled in.
    const Cas cas[] = {
        {"subjects list", avec(Donnees(kVueRessourceMatieres, kPageMatieres), [](auto& e) { e.AffichageMatiere = 1; }), "impListeMatiere"},
        {"all services of the subjects", avec(Donnees(kVueRessourceMatieres, kPageMatieres), [](auto& e) { e.AffichageMatiere = 2; }), "impServiceMatiere"},
        {"subjects screen left", Donnees(kVueRessourceMatieres, kPageMatieres), nullptr},
        {"teachers list", avec(Donnees(kVueRessourceAucune, kPageProfesseurs), [](auto& e) { e.PageProfesseur = kPageListeProfesseurs; }), "impListeProfesseur"},
        {"teachers list, view 2", avec(Donnees(kVueRessourceProfesseurs, kPageProfesseurs), [](auto& e) { e.PageProfesseur = kPageListeProfesseurs; }), "impListeProfesseur"},
        {"teachers list with the supervisors' screen shown", avec(Donnees(kVueRessourceAucune, kPageProfesseurs), [](auto& e) { e.PageProfesseur = kPageListeProfesseurs, e.MaitreDeStageAffiche = true; }), "impDonneeMaitreDeStage"},
        {"teachers' services", avec(Donnees(kVueRessourceAucune, kPageProfesseurs), [](auto& e) { e.PageProfesseur = kPageServicesProfesseurs; }), "impServiceProfesseur"},
        {"teacher identity sheets", avec(Donnees(kVueRessourceAucune, kPageProfesseurs), [](auto& e) { e.PageProfesseur = kPageFichesProfesseurs; }), "impFicheProfesseur"},
        {"teacher absences", avec(Donnees(kVueRessourceAucune, kPageProfesseurs), [](auto& e) { e.PageProfesseur = kPageAbsencesProfesseurs; }), "impListeAbsenceProf"},
        {"teacher-absence statistics", avec(Donnees(kVueRessourceAucune, kPageProfesseurs), [](auto& e) { e.PageProfesseur = kPageStatAbsencesProfesseurs; }), "impStatAbsenceProf"},
        {"teacher-absence statistics with the supervisors' screen shown", avec(Donnees(kVueRessourceProfesseurs, kPageProfesseurs), [](auto& e) { e.PageProfesseur = kPageStatAbsencesProfesseurs, e.MaitreDeStageAffiche = true; }), "impDonneeMaitreDeStage"},
        {"teachers' notebook", avec(Donnees(kVueRessourceAucune, kPageProfesseurs), [](auto& e) { e.PageProfesseur = kPageCahierTexteProfesseurs; }), "impCahierTexteProfesseur"},
        {"classes' notebook", avec(Donnees(kVueRessourceClasses, kPageClasses), [](auto& e) { e.AffichageClasse = 5; }), "impCahierTexteClasse"},
        {"groups' notebook", avec(Donnees(kVueRessourceGroupes, kPageGroupes), [](auto& e) { e.VueGroupe = kVueCahierTexteGroupe; }), "impCahierTexteGroupe"},
        {"courses page", avec(Donnees(kVueRessourceAucune, kPageCours), [](auto& e) { e.PageProfesseur = kPageListeProfesseurs; }), nullptr},
        {"classes list", avec(Donnees(kVueRessourceClasses, kPageClasses), [](auto& e) { e.AffichageClasse = 1; }), "impListeClasse"},
        {"classes' services", avec(Donnees(kVueRessourceClasses, kPageClasses), [](auto& e) { e.AffichageClasse = 7; }), "impServiceClasse"},
        {"class photo board", avec(Donnees(kVueRessourceClasses, kPageClasses), [](auto& e) { e.AffichageClasse = 4; }), "impTrombinoscopeEleve"},
        {"class teaching team's photo board", avec(Donnees(kVueRessourceClasses, kPageClasses), [](auto& e) { e.AffichageClasse = 9; }), "impTrombinoscopeProf"},
        {"class timetable", avec(Donnees(kVueRessourceClasses, kPageClasses), [](auto& e) { e.AffichageClasse = 6; }), nullptr},
        {"groups list", avec(Donnees(kVueRessourceGroupes, kPageGroupes), [](auto& e) { e.VueGroupe = 1; }), "impListeGroupe"},
        {"group photo board", avec(Donnees(kVueRessourceGroupes, kPageGroupes), [](auto& e) { e.VueGroupe = 3; }), "impTrombinoscopeEleve"},
        {"groups' services", avec(Donnees(kVueRessourceGroupes, kPageGroupes), [](auto& e) { e.VueGroupe = 5; }), "impServiceGroupe"},
        {"group pupils' documents", avec(Donnees(kVueRessourceGroupes, kPageGroupes), [](auto& e) { e.VueGroupe = 2; }), "impDocumentsEleve"},
        {"pupils list", avec(Donnees(kVueRessourceEleves, kPageEleves), [](auto& e) { e.SousVueEleve = 1; }), "impListeEleve"},
        {"pupils' services", avec(Donnees(kVueRessourceEleves, kPageEleves), [](auto& e) { e.SousVueEleve = 4; }), "impServiceEleve"},
        {"pupil files: the pupils' documents", avec(Donnees(kVueRessourceEleves, kPageEleves), [](auto& e) { e.SousVueEleve = 2; }), "impDocumentsEleve"},
        {"class pupils' documents", avec(Donnees(kVueRessourceClasses, kPageClasses), [](auto& e) { e.AffichageClasse = 2, e.PageFicheEleve = 9; }), "impDocumentsEleve"},
        {"pupils' documents: the file on its timetable page", avec(Donnees(kVueRessourceEleves, kPageEleves), [](auto& e) { e.SousVueEleve = 2, e.PageFicheEleve = 3; }), nullptr},
        {"pupils' documents: the exam sheet page without its right", avec(Donnees(kVueRessourceClasses, kPageClasses), [](auto& e) { e.AffichageClasse = 2, e.PageFicheEleve = 7; }), nullptr},
        {"pupils' documents: the absences page before its view was shown", avec(Donnees(kVueRessourceGroupes, kPageGroupes), [](auto& e) { e.VueGroupe = 2, e.PageFicheEleve = 10; }), nullptr},
        {"pupils' documents: the absences page, its recap shown", avec(Donnees(kVueRessourceGroupes, kPageGroupes), [](auto& e) { e.VueGroupe = 2, e.PageFicheEleve = 10, e.AffichageAbsencesVS = 1; }), "impDocumentsEleve"},
        {"pupils' documents: the sanctions page", avec(Donnees(kVueRessourceEleves, kPageEleves), [](auto& e) { e.SousVueEleve = 2, e.PageFicheEleve = 11; }), "impDocumentsEleve"},
        {"pupils' statistics", avec(Donnees(kVueRessourceEleves, kPageEleves), [](auto& e) { e.SousVueEleve = 3; }), nullptr},
        {"guardians list", avec(Donnees(kVueRessourceResponsables, kPageResponsables), [](auto& e) { e.VueResponsable = 1; }), "impListeResponsable"},
        {"guardians of the pupils", avec(Donnees(kVueRessourceResponsables, kPageResponsables), [](auto& e) { e.VueResponsable = 2; }), "impListeResponsable"},
        {"guardians' statistics", avec(Donnees(kVueRessourceResponsables, kPageResponsables), [](auto& e) { e.VueResponsable = 3; }), nullptr},
        {"supervisors", avec(Donnees(kVueRessourceMaitresStage, kPageMaitresDeStage), [](auto& e) { e.MaitreDeStageAffiche = true; }), "impDonneeMaitreDeStage"},
        {"supervisors' page without its screen", Donnees(kVueRessourceMaitresStage, kPageMaitresDeStage), nullptr},
        {"staff list", Donnees(kVueRessourcePersonnels, kPagePersonnels), "impListePersonnel"},
        {"staff identity sheet", avec(Donnees(kVueRessourcePersonnels, kPagePersonnels), [](auto& e) { e.FichePersonnelAffichee = true; }), "impFichePersonnel"},
        {"inspectors list", Donnees(kVueRessourceInspecteurs, kPageInspecteurs), "impListeInspecteur"},
        {"inspector identity sheet", avec(Donnees(kVueRessourceInspecteurs, kPageInspecteurs), [](auto& e) { e.FicheInspecteurAffichee = true; }), "impFicheInspecteur"},
        {"a view above 9", Donnees(10, kPageInspecteurs), nullptr},
        {"services of the subjects", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 2, e.GenreServices = 1; }), "impServiceMatiere"},
        {"services of the teachers", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 2, e.GenreServices = 2; }), "impServiceProfesseur"},
        {"services of the classes", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 2, e.GenreServices = 3; }), "impServiceClasse"},
        {"services of the groups", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 2, e.GenreServices = 4; }), "impServiceGroupe"},
        {"services of the pupils", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 2, e.GenreServices = 5; }), "impServiceEleve"},
        {"services tab without its chooser", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 2; }), nullptr},
        {"no tab", avec(Donnees(kVueRessourceEleves, kPageEleves), [](auto& e) { e.Onglet = 0, e.SousVueEleve = 1; }), nullptr},
        {"guidance tab", avec(Donnees(kVueRessourceEleves, kPageEleves), [](auto& e) { e.Onglet = 12, e.SousVueEleve = 1; }), nullptr},
        {"results: teachers' page (the printout answers whether its view is docked)", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 5, e.PageResultats = 1; }), "impResultatProfesseurMoyenne"},
        {"results: classes' averages", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 5, e.PageResultats = 2, e.VueResultatGroupeClasse = 1; }), "impResultatClasseMoyenne"},
        {"results: classes' graphs", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 5, e.PageResultats = 2, e.VueResultatGroupeClasse = 2; }), "impResultatGraphe"},
        {"results: class profile", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 5, e.PageResultats = 2, e.VueResultatGroupeClasse = 3; }), "impProfilClasse"},
        {"results: classes page without a view", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 5, e.PageResultats = 2; }), nullptr},
        {"results: groups' averages", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 5, e.PageResultats = 3, e.VueResultatGroupeClasse = 1; }), "impResultatGroupeMoyenne"},
        {"results: Zentil on the classes", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 5, e.PageResultats = 5, e.Vue = kVueRessourceClasses; }), "impResultatZentil"},
        {"results: Zentil without the classes", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 5, e.PageResultats = 5; }), nullptr},
        {"results: simulations", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 5, e.PageResultats = 4; }), "impResultatSimulations"},
        {"results: brevet sheet", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 5, e.PageResultats = 8, e.EcranFicheBrevet = 1; }), "impResultatBrevet"},
        {"results: brevet appraisals", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 5, e.PageResultats = 8, e.EcranFicheBrevet = 2; }), "impResultatBrevetProf"},
        {"results: brevet recap", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 5, e.PageResultats = 8, e.EcranFicheBrevet = 3; }), "impResultatBrevetRecap"},
        {"results: brevet page without a sub-screen", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 5, e.PageResultats = 8; }), nullptr},
        {"results tab closed", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 5; }), nullptr},
        {"statistics: punishments", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 9, e.PageStatistiques = kNumeroStatPunitions; }), "impStatPunition"},
        {"statistics: sanctions", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 9, e.PageStatistiques = kNumeroStatSanctions; }), "impStatSanction"},
        {"statistics: class profiles", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 9, e.PageStatistiques = kNumeroStatProfilsClasse; }), "impProfilClasse"},
        {"statistics: establishment", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 9, e.PageStatistiques = kNumeroStatEtablissements; }), "impStatEtablissement"},
        {"statistics: absences keep their own printout", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 9, e.PageStatistiques = kNumeroStatAbsences; }), nullptr},
        {"statistics tab closed", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 9; }), nullptr},
        {"a statistics page left over outside the tab", avec(EtatEcransImpression{}, [](auto& e) { e.Onglet = 5, e.PageStatistiques = kNumeroStatPunitions; }), nullptr},
    };
    for (const Cas& c : cas) {
        const char* cle = ImpressionDeLEcran(c.etat);
        // A null key is a valid answer here, but a string cannot be built from a null pointer.
        // Both sides turn it into "(none)", which also reads well in a failure.
        EXPECT_EQ(std::string(cle ? cle : "(none)"), std::string(c.cle ? c.cle : "(none)")) << c.ecran;
    }
}

// What the data layers ask the printouts: the report-card layouts' defaults and the rest of the
// ".imp" file (one routine with the report cards' own settings), and each printer set-up kept for
// the installed printer of its name, an unknown printer's left.
TEST(PortsEditions, ReglagesDuFichierImp) {
    // the report cards' settings and the file's version as the program had them
    struct Remettre {
        // The members take their copies when the object is created, right at the end of this
        // declaration, so it has to stay ahead of the first change to the globals.
        const TParamImpBulletin parametres = ParamImpBulletin;
        const VersionAnnexe version = VersionFichierAnnexe;
        // Restoring in the destructor also covers the early return of a failed ASSERT, so the
        // tests that run next find the settings and the file version as they were.
        ~Remettre() {
            ParamImpBulletin = parametres;
            VersionFichierAnnexe = version;
        }
    } remettre;
    // Fills the settings with a value that is not their default, so a field that the reset forgets
    // shows up as a difference in the text compared below.
    std::memset(&ParamImpBulletin, 0x5A, sizeof ParamImpBulletin);
    // Goes through the slot that the data layers call, whereas the reference is made further down
    // by calling the default routine directly; equal texts show that the slot is connected to the
    // same defaults.
    EditionsDonnees.DefautsBulletins();
    const std::string apres = EcrireParamImpBulletin();
    ParamImpBulletinParDefaut();
    EXPECT_EQ(apres, EcrireParamImpBulletin());
    // Spoils the settings a second time. Without this they would still hold the defaults from the
    // lines above, and the next check would pass even if nothing were written.
    std::memset(&ParamImpBulletin, 0x5A, sizeof ParamImpBulletin);
    VersionFichierAnnexe = {9, 0, 1, 0};
    // Null and 0 stand for a file that ends before its report-card part, which must be taken as a
    // request for the defaults and not as an error.
    EditionsDonnees.LireSuite(nullptr, 0);
    EXPECT_EQ(apres, EcrireParamImpBulletin()) << "a sidecar without report-card layouts gives the defaults";

    // The order matters below: "Bureau" is device 0 and "Salle 12" is device 1.
    test::ImprimantesEssai imprimantes({"Bureau", "Salle 12"});
    // Builds a 156-byte printer record: a 32-byte name padded with zeros, then its own size as a
    // low and a high byte at 36 and 37, and a zero extra size at 38 and 39. The remaining bytes
    // carry the filler, so that a record can be recognised whole and not merely by its name.
    auto enregistrement = [](const std::string& nom, uint8_t remplissage) {
        std::vector<uint8_t> o(156, remplissage);
        // "Bureau" fills 6 bytes and the other 26 become 0, wiping the filler there; otherwise the
        // filler would be read as part of the name and match no printer.
        for (size_t i = 0; i < 32; ++i) o[i] = i < nom.size() ? uint8_t(nom[i]) : 0;
        o[36] = 156;
        o[37] = 0;
        o[38] = o[39] = 0;
        return o;
    };
    const std::vector<uint8_t> bureau = enregistrement("Bureau", 0x22), inconnue = enregistrement("Inconnue", 0x11);
    // The unknown printer goes first and the empty record last, so that neither a record without
    // an owner nor a call without data may disturb the set-up kept for "Bureau".
    EditionsDonnees.GarderReglageImprimante(inconnue.data(), inconnue.size());
    EditionsDonnees.GarderReglageImprimante(bureau.data(), bureau.size());
    EditionsDonnees.GarderReglageImprimante(nullptr, 0);
    // Stops the test before the next line reads through a set-up that is not there.
    ASSERT_TRUE(VyxPrinter().Device(0).StoredSettings);
    // The whole record is compared, filler included, so it must be kept byte for byte and not
    // rebuilt from the fields that were understood.
    EXPECT_EQ(VyxPrinter().Device(0).StoredSettings->octets, bureau);
    EXPECT_FALSE(VyxPrinter().Device(1).StoredSettings) << "no set-up of its own";
}

// An older installation's ".imp" file, read as a base opens: the set-up of an installed printer is
// kept for it and applied (landscape, A3), whether the printer was chosen before or after; the set-up
// of a printer this machine does not have is skipped. The printer in between keeps its own defaults.
TEST(PortsEditions, ReglagesDUnAncienFichierImpAppliques) {
    // a device-mode record: the name, its size, the fields it sets, landscape and A3
    const auto reglage = [](const std::string& nom) {
        // At least 40 bytes, so that the name and the size written just below always fall inside
        // the record.
        std::vector<uint8_t> r(std::max<size_t>(TBlocReglages::kTaille, 40), 0);
        for (size_t i = 0; i < 32; ++i) r[i] = i < nom.size() ? uint8_t(nom[i]) : 0;
        // The size is stored low byte first over two bytes, as in a Windows device mode, and
        // matches the length by which the reader can step to the next record.
        r[36] = TBlocReglages::kTaille & 0xFF;
        r[37] = TBlocReglages::kTaille >> 8;
        TBlocReglages b(r);
        // A device mode says which of its fields count. Without these two flags, the orientation
        // and paper written next would be ignored as not set.
        b.DefinirChamps(TBlocReglages::ChampOrientation | TBlocReglages::ChampPapier);
        // In the device mode the orientation is the word at 44, where 2 means landscape, and the
        // paper is the word at 46, where 8 means A3.
        b.DefinirMot(44, 2);
        b.DefinirMot(46, 8);
        return b.octets;
    };
    // the file's header: version 9.0.1.6, no stored column, two printer set-ups, then nothing more
    std::vector<uint8_t> imp(66, 0);
    // Writes a 16-bit word low byte first, whatever the byte order of the machine that runs the
    // test.
    const auto mot = [&imp](size_t p, uint16_t v) {
        imp[p] = static_cast<uint8_t>(v);
        imp[p + 1] = static_cast<uint8_t>(v >> 8);
    };
    // The four parts of the version are the words at 2, 4, 6 and 8. The word at 4 is not written
    // because its value, 0, is already in the zeroed header.
    mot(2, 9);
    mot(6, 1);
    mot(8, 6);
    // The number of printer records that follow; it must stay equal to the number of names in the
    // loop below, or the reader would stop early or run past the end.
    mot(12, 2);
    // The printer that is not installed comes first on purpose: its record has to be stepped over
    // in full before the one for "Salle 12" can be found.
    for (const char* nom : {"Ancienne", "Salle 12"}) {
        const std::vector<uint8_t> r = reglage(nom);
        imp.insert(imp.end(), r.begin(), r.end());
    }
    const QString dossier = QString::fromStdString(test::DossierArtefacts()) + "/imp-ancien";
    QDir().mkpath(dossier);
    QFile f(dossier + "/College.imp");
    // Opening for writing empties a file left by an earlier run, so its old content cannot trail
    // after the new records.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(imp.data()), static_cast<qint64>(imp.size()));
    // Closed here and not at the end of the test, so that the bytes are written out before the
    // file is read back below.
    f.close();

    // The two rounds differ in whether the printer has been used before the file is read. The
    // checks after the reading are the same for both, so a set-up has to reach a printer already
    // chosen as well as one chosen later.
    for (const bool choisieAvant : {false, true}) {
        SCOPED_TRACE(choisieAvant);
        // Set up anew in each round, with "Salle 12" as the current printer, so that the second
        // round starts from printers without a stored set-up.
        test::ImprimantesEssai imprimantes({"Bureau", "Salle 12"}, "Salle 12");
        TVyxPrinter& p = VyxPrinter();
        if (choisieAvant) {
            // Asking for the index and the orientation makes the printer take its initial set-up,
            // portrait, before the file is read. The other round skips these calls so as not to do
            // that early.
            ASSERT_EQ(p.PrinterIndex(), 1);
            EXPECT_EQ(p.Orientation(), 0);
        }
        // The reader gets the folder and the base's file name, and finds the College.imp written
        // above from the shared first part of the name.
        LireFichierImpression(dossier.toStdString(), "College.TVL", {9, 0, 1, 6});
        EXPECT_FALSE(p.Device(0).StoredSettings);
        // Kept for device 1 although its record is second in the file behind an unknown one: the
        // match is made by name and not by position.
        ASSERT_TRUE(p.Device(1).StoredSettings);
        EXPECT_EQ(p.Printers().size(), 2u) << "the unknown printer is not added";
        EXPECT_EQ(p.PrinterIndex(), 1);
        // The program counts from 0, so landscape is 1 here while the record in the file holds 2;
        // the value has to be converted on the way.
        EXPECT_EQ(p.Orientation(), 1);
        EXPECT_EQ(p.PaperShortName(), "A3");
        // The Qt printer underneath is checked too, because the right answers above could come
        // from the program's own fields while the pages would still be laid out in A4 portrait.
        const QPageLayout mise = p.Handle()->pageLayout();
        EXPECT_EQ(mise.orientation(), QPageLayout::Landscape);
        EXPECT_EQ(mise.pageSize().id(), QPageSize::A3);
        // the other printer starts from its driver's own set-up
        p.SelectPrinterWithDefaults(0);
        // Back to portrait and A4 after the other printer is selected, so the landscape and A3 of
        // "Salle 12" must not carry over to "Bureau".
        EXPECT_EQ(p.Orientation(), 0);
        EXPECT_EQ(p.PaperShortName(), "A4");
    }
}

} // namespace
} // namespace tvl
