// The demonstration base opened with its marks file damaged as a disk or a copy damages files: the
// records the checks of the opening remove are said, one line per kind, and the files as they were
// read are kept in the folder of previous versions; a file that is not a whole number of records
// is refused and left as it is.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ComptesALEcran.h"
#include "CopieBaseDemoEssai.h"
#include "GardeCrochet.h"
#include "JournalEssai.h"
#include "UtilisateursEssai.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetBases.h"
#include "platform/vcl/Forms.h"
#include "print/dialogs/PatienterImpression.h"
#include "recordstore/CoquillePourDonnees.h"
#include "tables/OctetsHex.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/web/TvlPublicationSurInternet.h"

namespace tvl {
namespace {

QByteArray LireOctets(const QString& chemin) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void EcrireOctets(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
}

class BaseEndommagee : public CopieBaseDemoEssai {};

// A zeroed block makes many marks of one key (no test, no pupil): the first read is removed by the
// checks, the others refused at loading; all of them leave the marks file, so that the next opening
// removes and says nothing.
TEST_F(BaseEndommagee, NotesPerduesDitesEtFichiersGardesCommeLus) {
    ASSERT_TRUE(QFileInfo::exists(TVL_BASE_DEMO)) << TVL_BASE_DEMO;
    const QByteArray sain = LireOctets(QFileInfo(TVL_BASE_DEMO).dir().filePath("Demo.NOE"));
    ASSERT_GT(sain.size(), 3 * 4096);
    const struct {
        const char* Nom;
        QByteArray Octets;
        bool Ouverte;  // else refused as not a whole number of records
    } cas[] = {
        {"bloc de 4 Ko mis a zero", QByteArray(sain).replace(sain.size() / 2, 4096, QByteArray(4096, '\0')), true},
        {"4 octets inseres", QByteArray(sain).insert(sain.size() / 3, "\x01\x02\x03\x04", 4), false},
        {"fichier coupe", sain.left(sain.size() - 4101), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTemporaryDir dossier;
        const QString base = Copier(dossier);
        const QString notes = dossier.filePath("Demo.NOE");
        EcrireOctets(notes, c.Octets);
        messages.clear();
        const bool ouverte = OuvrirBase(base.toStdString(), false);
        ASSERT_EQ(ouverte, c.Ouverte);
        const QString copie = dossier.filePath(QString::fromUtf8("Versions précédentes/Demo_ancien.NOE"));
        if (!ouverte) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], FormaterTexte(TraduireCle("netqaTaille"), {notes.toStdString()}));
            EXPECT_EQ(LireOctets(notes), c.Octets);
            EXPECT_FALSE(QFile::exists(copie));
            continue;
        }
        // the removals said in one message: the marks' line with its number, the copy kept
        std::string m;
        for (const std::string& t : messages)
            if (t.rfind(TraduireCle("TvlVerifDonneesSupprimees"), 0) == 0) m = t;
        ASSERT_FALSE(m.empty()) << messages.size();
        // one mark or several: the line's words agree with its number
        size_t ligne = m.find(FormaterTexte(TraduireCle("TvlVerifNotesSupprimees_S"), {""}));
        if (ligne == std::string::npos) ligne = m.find(FormaterTexte(TraduireCle("TvlVerifNoteSupprimee_S"), {""}));
        ASSERT_NE(ligne, std::string::npos) << m;
        const size_t debut = m.rfind('\n', ligne) + 1;
        const int perdues = std::stoi(m.substr(debut, ligne - debut));
        EXPECT_GT(perdues, 0);
        EXPECT_NE(m.find(TraduireCle("TvlVerifCopieGardee")), std::string::npos) << m;
        EXPECT_EQ(LireOctets(copie), c.Octets);
        EXPECT_EQ(LireOctets(dossier.filePath(QString::fromUtf8("Versions précédentes/Demo_ancien.DEV"))),
                  LireOctets(QFileInfo(TVL_BASE_DEMO).dir().filePath("Demo.DEV")));
        const uint32_t restantes = NotesDEleveNombre();
        FermerBase();
        // reopened: nothing more goes, nothing is said
        messages.clear();
        ASSERT_TRUE(OuvrirBase(base.toStdString(), false));
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(NotesDEleveNombre(), restantes);
        FermerBase();
    }
}

constexpr ::essai::CompteEssai kAdministrateurBaseEndommagee{"AE", "ADMIN"};

// Opened in modification by an administrator made on the users screen and logged in through the
// login window (not the supervisor, whose hook of the options file runs their pass before the
// checks): the publication options' pass of the opening's default records removes a node that no
// declaration names, the tree's own tidying and no damage: nothing is said or kept for it. A
// damaged marks file beside it is said and kept as before, and only it.
TEST_F(BaseEndommagee, NoeudNonDeclareDesOptionsPurgeSansEtreDitEndommage) {
    QTemporaryDir comptes;
    const std::string profils = comptes.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurBaseEndommagee, "Administrateur de la base"}}));
    ::essai::ConnexionEssai connexion(::essai::ConnexionDonnees::FichierExistant{profils});
    ASSERT_TRUE(connexion.Connecter(kAdministrateurBaseEndommagee));
    ASSERT_FALSE(CoquilleDonnees.EstSuperviseurConnecte());
    ASSERT_EQ(ModeAcces, kAccesModification);

    const QDir demo = QFileInfo(TVL_BASE_DEMO).dir();
    const QByteArray options = LireOctets(demo.filePath("Demo.PSI"));
    constexpr int kTaillePSI = 220;
    ASSERT_EQ(options.size() % kTaillePSI, 0);
    uint32_t ident = 0;  // past every ident of the file's records
    for (int a = kTaillePSI; a < options.size(); a += kTaillePSI) {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(options[a + i])) << (8 * i);
        if (v != 0xFFFFFFFFu) ident = std::max(ident, v);
    }
    const std::vector<uint8_t> noeud = ::essai::Disque(kTaillePSI).U32(0, ident + 1).U32(4, 0).Chaine(8, "NoeudRetire").Octet(44, 0)
                                           .Chaine(45, "ancien").Chaine(126, "ancien").Octet(217, 1).Octet(218, 1);
    const QByteArray avecNoeud = options + QByteArray(reinterpret_cast<const char*>(noeud.data()), int(noeud.size()));
    const QByteArray notesSaines = LireOctets(demo.filePath("Demo.NOE"));
    const QByteArray notesEndommagees = QByteArray(notesSaines).replace(notesSaines.size() / 2, 4096, QByteArray(4096, '\0'));
    const struct {
        const char* Nom;
        bool NotesEndommagees;
    } cas[] = {
        {"le noeud seul", false},
        {"le noeud et un bloc de notes mis a zero", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTemporaryDir dossier;
        const QString base = Copier(dossier);
        EcrireOctets(dossier.filePath("Demo.PSI"), avecNoeud);
        if (c.NotesEndommagees) EcrireOctets(dossier.filePath("Demo.NOE"), notesEndommagees);
        messages.clear();
        ASSERT_TRUE(OuvrirBase(base.toStdString(), false));
        EXPECT_EQ(OptionsPublicationNoeud(0, "NoeudRetire", 0), 0u) << "purged";
        EXPECT_NE(OptionsPublicationNoeud(0, "Onglets", 0), 0u);
        std::string m;
        for (const std::string& t : messages)
            if (t.rfind(TraduireCle("TvlVerifDonneesSupprimees"), 0) == 0) m = t;
        const QDir anciens(dossier.filePath(QString::fromUtf8("Versions précédentes")));
        if (!c.NotesEndommagees) {
            EXPECT_EQ(m, "");
            EXPECT_TRUE(anciens.entryList({"Demo_ancien.*"}, QDir::Files).isEmpty()) << anciens.entryList().join(' ').toStdString();
        } else {
            ASSERT_NE(m, "");
            EXPECT_TRUE(m.find(FormaterTexte(TraduireCle("TvlVerifNotesSupprimees_S"), {""})) != std::string::npos ||
                        m.find(FormaterTexte(TraduireCle("TvlVerifNoteSupprimee_S"), {""})) != std::string::npos)
                << m;
            EXPECT_EQ(m.find(".PSI"), std::string::npos) << m;
            EXPECT_NE(m.find(TraduireCle("TvlVerifCopieGardee")), std::string::npos) << m;
            EXPECT_EQ(LireOctets(anciens.filePath("Demo_ancien.NOE")), notesEndommagees);
        }
        FermerBase();
        // reopened: the node gone for good, nothing said
        messages.clear();
        ASSERT_TRUE(OuvrirBase(base.toStdString(), false));
        EXPECT_TRUE(messages.empty()) << messages.front();
        EXPECT_EQ(OptionsPublicationNoeud(0, "NoeudRetire", 0), 0u);
        FermerBase();
    }
}

// The marks file cut at a record boundary (a 4 KB block's end, or any whole number of records)
// loses the records past the cut: its reserved slot, written by the save that made the base, says
// how many it had. The opening says so with both numbers, keeps the file as it was read among the
// previous versions, and leaves the base in consultation, so that nothing is written over the
// records that are left; the file itself is not touched.
TEST_F(BaseEndommagee, TableCoupeeAUneLimiteDEnregistrementDite) {
    const QByteArray sain = LireOctets(QFileInfo(TVL_BASE_DEMO).dir().filePath("Demo.NOE"));
    constexpr int kTaille = 16;
    ASSERT_EQ(sain.size() % kTaille, 0);
    const int emplacements = sain.size() / kTaille;
    for (const int coupe : {196608, 150000, 2 * kTaille}) {
        SCOPED_TRACE(coupe);
        ASSERT_LT(coupe, sain.size());
        QTemporaryDir dossier;
        const QString base = Copier(dossier);
        const QString notes = dossier.filePath("Demo.NOE");
        const QByteArray coupee = sain.left(coupe);
        EcrireOctets(notes, coupee);
        messages.clear();
        ASSERT_TRUE(OuvrirBase(base.toStdString(), false));
        const std::string attendu = FormaterTexte(TraduireCle("netqaCourt"), {notes.toStdString(), std::to_string(coupe / kTaille - 1),
                                                                              std::to_string(emplacements - 1)}) +
                                    "\n" + TraduireCle("netqaCourtCopie");
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages[0], attendu);
        EXPECT_TRUE(ConsultationForcee);
        EXPECT_LE(NotesDEleveNombre(), uint32_t(coupe / kTaille - 1));
        EXPECT_EQ(LireOctets(dossier.filePath(QString::fromUtf8("Versions précédentes/Demo_ancien.NOE"))), coupee);
        FermerBase();
        EXPECT_EQ(LireOctets(notes), coupee);
    }
    // the whole file, as the save wrote it, opens as it always did
    QTemporaryDir dossier;
    const QString base = Copier(dossier);
    messages.clear();
    ASSERT_TRUE(OuvrirBase(base.toStdString(), false));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_FALSE(ConsultationForcee);
    EXPECT_EQ(NotesDEleveNombre(), uint32_t(emplacements - 1));
    FermerBase();
}

// A journal that a stopped station left beside the demonstration base, as the next opening finds
// it. Committed but naming a table the base does not have, or giving a mark of another size, it
// writes nothing: no file is made beside the base, the marks stay as they were; it is said, kept
// among the previous versions and set aside, and the base opens in consultation; the next opening
// is the usual one. Damaged once its application began, it stays in place, said at every opening,
// the base in consultation each time.
TEST_F(BaseEndommagee, JournalLaisseParUnPosteArreteVerifieALOuverture) {
    const std::vector<uint8_t> note(16, 0x01);
    const auto commence = ::essai::JournalEngage({{".NOE", 16, 1, note}}, true);
    const struct {
        const char* Nom;
        std::vector<uint8_t> Journal;
        const char* Cle;  // what the opening says
    } cas[] = {
        {"table inconnue", ::essai::JournalEngage({{".ZZZ", 16, 1, note}}, false), "netjrnRejete"},
        {"note d'une autre taille", ::essai::JournalEngage({{".NOE", 32, 1, std::vector<uint8_t>(32, 0x01)}}, false), "netjrnRejete"},
        {"coupe apres le debut de son application", std::vector<uint8_t>(commence.begin(), commence.begin() + 30), "netjrnEndommage"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTemporaryDir dossier;
        const QString base = Copier(dossier);
        const QString journal = dossier.filePath("Demo.JRN");
        const QByteArray octets(reinterpret_cast<const char*>(c.Journal.data()), qsizetype(c.Journal.size()));
        EcrireOctets(journal, octets);
        const QByteArray notes = LireOctets(dossier.filePath("Demo.NOE"));
        const bool refuse = std::string(c.Cle) == "netjrnRejete";
        for (int ouverture = 0; ouverture < 2; ++ouverture) {
            messages.clear();
            ASSERT_TRUE(OuvrirBase(base.toStdString(), false));
            if (refuse && ouverture == 1) {
                EXPECT_TRUE(messages.empty()) << messages.front();
                EXPECT_FALSE(ConsultationForcee);
            } else {
                ASSERT_FALSE(messages.empty());
                EXPECT_EQ(messages[0], FormaterTexte(TraduireCle(c.Cle), {journal.toStdString()}) + "\n" + TraduireCle("netjrnCopie"));
                EXPECT_TRUE(ConsultationForcee);
            }
            FermerBase();
            EXPECT_EQ(LireOctets(dossier.filePath("Demo.NOE")), notes);
            EXPECT_FALSE(QFile::exists(dossier.filePath("Demo.ZZZ")));
            EXPECT_EQ(LireOctets(dossier.filePath(QString::fromUtf8("Versions précédentes/Demo_ancien.JRN"))), octets);
            // set aside once refused; left in place when damaged
            if (!refuse) {
                EXPECT_EQ(LireOctets(journal), octets);
            }
        }
    }
}

} // namespace
} // namespace tvl
