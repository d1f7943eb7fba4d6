// The notebook's attached documents and their links: both disk layouts, the MD5 taken while a file
// is copied, the stored copies' names and folder (hostile labels kept inside it, one folder per copy
// of a base), labels and renames refused, the copy that reports a missing source, the deletion of an
// entry's documents with a shared one, and the transfer trace.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "EssaiCours.h"
#include "foundation/EmpreinteMD5.h"
#include "foundation/Trace.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Folders.h"
#include "platform/windows/SettingsStore.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/OctetsHex.h"
#include "tables/emploidutemps/DossierDocumentsJoints.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/personnes/TvlProfesseur.h"

using namespace tvl;

namespace {

std::string Md5sum(const std::string& chemin) {
    std::string sortie;
    if (FILE* p = popen(("md5sum '" + chemin + "'").c_str(), "r")) {
        char tampon[128];
        while (fgets(tampon, sizeof tampon, p)) sortie += tampon;
        pclose(p);
    }
    sortie = sortie.substr(0, 32);
    for (char& c : sortie) c = char(toupper(static_cast<unsigned char>(c)));
    return sortie;
}

void Ecrire(const std::string& chemin, const std::string& contenu) {
    std::ofstream f(chemin, std::ios::binary);
    f << contenu;
}

std::string Lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The files of a folder, sorted; sub-folders left out.
std::vector<std::string> Fichiers(const std::string& dossier) {
    std::vector<std::string> v;
    for (const QString& n : QDir(QString::fromStdString(dossier)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        v.push_back(n.toStdString());
    return v;
}

DocumentJoint Image(uint8_t nature, const std::string& libelle, const std::string& adresse, uint32_t professeur) {
    DocumentJoint r{};
    r.Nature = nature;
    r.Libelle.Affecter(libelle);
    r.Adresse.Affecter(adresse);
    r.Professeur = professeur;
    return r;
}

class DocumentsJoints_ : public essai::EssaiEmploiDuTemps {
protected:
    void SetUp() override {
        essai::EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(dossier.isValid());
        base = dossier.filePath("Ecole.TVL").toStdString();
        CheminBase = base;
        dupont = e.dupont;
        leroy = e.leroy;
        // Three entries, two of them on Tuesday's course, and a work of the first.
        e1 = Entree(e.mardi, 3);
        e2 = Entree(e.mardi, 4);
        e3 = Entree(e.jeudi, 3);
        ASSERT_TRUE(CreerTravailAFaire("Exercices", kTravailAFaire, e1, 46001));
        travail = StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
        ASSERT_TRUE(e1 && e2 && e3 && travail);
        identE1 = VoisineParTag(".CDC").IdentDe(e1);
        identE2 = VoisineParTag(".CDC").IdentDe(e2);
        identE3 = VoisineParTag(".CDC").IdentDe(e3);
        identTravail = VoisineParTag(".TAF").IdentDe(travail);
        source = dossier.filePath("source.pdf").toStdString();
        Ecrire(source, "contenu du cours");
        messages.clear();
        ControlesDonnees.AfficherMessage = [this](const std::string& texte, const std::string&) { messages.push_back(texte); };
    }
    void TearDown() override {
        CheminBase.clear();
        ModeTransfert = false;
        essai::EssaiEmploiDuTemps::TearDown();
    }
    static uint32_t Entree(uint32_t cours, int32_t semaine) {
        EXPECT_TRUE(CreerCahierDeTexte("", cours, essai::Semaines({semaine})));
        return CahierDeTexteNumeroCourant();
    }
    uint32_t IdentProf(uint32_t numero) { return VoisineParTag(".PRO").IdentDe(numero); }
    std::string Dossier(uint32_t professeur) { return RepertoireDocumentsJoints(professeur); }
    // A file document of Dupont linked to the entry; its record number.
    uint32_t UnFichier(const std::string& libelle, uint32_t entree, const std::string& adresse = {}) {
        EXPECT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentFichier, libelle, adresse.empty() ? source : adresse, dupont), 0, entree, true, 0))
            << libelle;
        return StockageNumeroRecordCourant(UniteDocumentsJoints().Table());
    }
    std::vector<std::string> messages;
    QTemporaryDir dossier;
    std::string base, source;
    uint32_t dupont = 0, leroy = 0, e1 = 0, e2 = 0, e3 = 0, travail = 0;
    uint32_t identE1 = 0, identE2 = 0, identE3 = 0, identTravail = 0;
    essai::GardeCrochet<decltype(ControlesDonnees.AfficherMessage)> gardeMessages{ControlesDonnees.AfficherMessage};
};

// The 584 bytes of a document and the 16 of a link, written as read; references found nowhere read
// as 0; a record cut short refuses the load with a French message and nothing added.
TEST_F(DocumentsJoints_, DispositionsEcritesEtRelues) {
    const std::string md5(32, 'A');
    const double date = 46000.5;
    std::vector<uint8_t> dateOctets(8);
    std::memcpy(dateOctets.data(), &date, 8);
    const std::vector<uint8_t> document = essai::Disque(584)
                                              .U32(0, 77).Octet(4, 1).Chaine(5, "Cours").Chaine(261, "/home/prof/cours.pdf")
                                              .U32(520, IdentProf(leroy)).Octets(528, dateOctets)
                                              .Octets(536, {0x00, 0x10, 0x00, 0x00, 0x01, 0, 0, 0}).Chaine(544, md5);
    FluxBaseMemoire flux(document);
    DocumentsJointsCharger(flux, 1);
    ASSERT_TRUE(DocumentsJointsTrouverParIdent(77));
    const DocumentJoint lu = DocumentJointCourant();
    EXPECT_EQ(lu.Nature, kNatureDocumentFichier);
    EXPECT_EQ(lu.Libelle.Texte(), "Cours");
    EXPECT_EQ(lu.Adresse.Texte(), "/home/prof/cours.pdf");
    EXPECT_EQ(lu.Professeur, leroy);
    EXPECT_EQ(lu.DateFichier, date);
    EXPECT_EQ(lu.Taille, 0x100001000ull);
    EXPECT_EQ(lu.Empreinte.Texte(), md5);
    FluxBaseMemoire ecrit;
    DocumentsJointsEnregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets(), document);

    const uint32_t doc = StockageNumeroRecordCourant(UniteDocumentsJoints().Table());
    const std::vector<uint8_t> lien = essai::Disque(16).U32(0, 9).U32(4, 77).U32(8, identTravail).U32(12, identE2);
    const std::vector<uint8_t> perdu = essai::Disque(16).U32(0, 10).U32(4, 77).U32(8, 999).U32(12, identE3);
    std::vector<uint8_t> deux = lien;
    deux.insert(deux.end(), perdu.begin(), perdu.end());
    FluxBaseMemoire fluxLiens(deux);
    RelationsDocumentJointTAFCharger(fluxLiens, 2);
    ASSERT_TRUE(RelationsDocumentJointTAFTrouverParIdent(9));
    EXPECT_EQ(RelationDocumentJointCourante().Document, doc);
    EXPECT_EQ(RelationDocumentJointCourante().Travail, travail);
    EXPECT_EQ(RelationDocumentJointCourante().Entree, e2);
    ASSERT_TRUE(RelationsDocumentJointTAFTrouverParIdent(10));
    EXPECT_EQ(RelationDocumentJointCourante().Travail, 0u) << "a work found nowhere";
    FluxBaseMemoire ecritLiens;
    RelationsDocumentJointTAFEnregistrer(ecritLiens, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(ecritLiens.Octets().begin(), ecritLiens.Octets().begin() + 16), lien);

    for (auto [unite, taille] : {std::pair{&UniteDocumentsJoints(), 584u}, std::pair{&UniteRelationsDocumentJointTAF(), 16u}}) {
        const uint32_t avant = unite->Compter();
        FluxBaseMemoire court(std::vector<uint8_t>(taille - 1, 0));
        try {
            unite->Charger(court, 1);
            ADD_FAILURE() << unite->Description().Tag << " loaded a short record";
        } catch (const EChargementBase& e) {
            EXPECT_NE(std::string(e.what()).find("tronqu\xE9"), std::string::npos) << e.what();
        }
        EXPECT_EQ(unite->Compter(), avant);
    }
}

// The checksum of empty, small and large files is md5sum's, upper case, whether the file is only read
// or copied; the copy holds the same bytes.
TEST_F(DocumentsJoints_, EmpreinteCommeMd5sum) {
    std::string grand(3 * (1 << 20) + 12345, '\0');
    for (size_t i = 0; i < grand.size(); ++i) grand[i] = char((i * 2654435761u) >> 13);
    for (const auto& [nom, contenu] : std::vector<std::pair<std::string, std::string>>{{"vide", ""}, {"petit", "abc"}, {"grand", grand}}) {
        const std::string chemin = dossier.filePath(QString::fromStdString(nom)).toStdString();
        Ecrire(chemin, contenu);
        const std::string attendu = Md5sum(chemin);
        ASSERT_EQ(attendu.size(), 32u);
        EXPECT_EQ(EmpreinteMD5Fichier(chemin), attendu) << nom;
        std::string copiee;
        const std::string cible = chemin + ".copie";
        ASSERT_TRUE(CopierFichierAvecEmpreinte(chemin, cible, copiee)) << nom;
        EXPECT_EQ(copiee, attendu) << nom;
        EXPECT_EQ(Lire(cible), contenu) << nom;
    }
    EXPECT_EQ(EmpreinteMD5Octets("abc"), "900150983CD24FB0D6963F7D28E17F72");
    std::string rien = "x";
    EXPECT_FALSE(CopierFichierAvecEmpreinte(dossier.filePath("absent").toStdString(), dossier.filePath("cible").toStdString(), rien));
    EXPECT_TRUE(rien.empty());
    EXPECT_FALSE(QFile::exists(dossier.filePath("cible")));
}

// Adding a file copies it beside the base, under the base's name and the teacher's ident, and keeps
// its date, size and checksum; a link keeps the date given, no size, no checksum, and no file.
TEST_F(DocumentsJoints_, AjoutCopieEtEmpreinte) {
    const uint32_t cours = UnFichier("Cours", e1);
    const std::string attendu = dossier.path().toStdString() + "/Ecole.DocJoint/" + std::to_string(IdentProf(dupont)) + "/";
    EXPECT_EQ(Dossier(dupont), attendu);
    EXPECT_EQ(Fichiers(attendu), std::vector<std::string>{"Cours.pdf"});
    EXPECT_EQ(Lire(attendu + "Cours.pdf"), "contenu du cours");
    const auto r = LireEnregistrement<DocumentJoint>(cours);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Empreinte.Texte(), Md5sum(source));
    EXPECT_EQ(r->Taille, 16u);
    EXPECT_GT(r->DateFichier, 0);
    EXPECT_EQ(r->Professeur, dupont);
    EXPECT_TRUE(RelationsTrouverDocumentCahier(cours, e1));

    ASSERT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentLien, "Site", "https://exemple.fr", dupont), travail, e1, true, 46001.0));
    const auto lien = LireEnregistrement<DocumentJoint>(StockageNumeroRecordCourant(UniteDocumentsJoints().Table()));
    ASSERT_TRUE(lien);
    EXPECT_EQ(lien->DateFichier, 46001.0);
    EXPECT_EQ(lien->Taille, 0u);
    EXPECT_EQ(lien->Empreinte.Texte(), "");
    EXPECT_EQ(Fichiers(attendu).size(), 1u);
    const uint32_t site = StockageNumeroRecordCourant(UniteDocumentsJoints().Table());
    EXPECT_EQ(CahierDeTexteCompterFichiers(e1), 1u);
    EXPECT_EQ(CahierDeTexteCompterLiens(e1), 1u);
    ASSERT_TRUE(CreerRelationDocumentJointTAF(cours, travail, e1));
    for (const auto& [filtre, attendu] : std::vector<std::pair<uint8_t, std::vector<uint32_t>>>{
             {0, {cours, site}}, {1, {cours}}, {2, {site}}}) {
        TTableauIndices liste;
        TravailAFaireListerDocuments(travail, liste, filtre);
        EXPECT_EQ(std::vector<uint32_t>(liste.Elements(), liste.Elements() + liste.NombreElements()), attendu) << int(filtre);
    }
    EXPECT_EQ(CahierDeTexteCompterFichiers(e1), 1u) << "a document linked twice counts once";
    EXPECT_TRUE(messages.empty());
}

// A label the teacher already has, whatever its case, is refused with its message and copies
// nothing; another teacher may use it.
TEST_F(DocumentsJoints_, LibelleDejaUtiliseRefuse) {
    UnFichier("Cours", e1);
    const uint32_t avant = DocumentsJointsCompter();
    const std::string autre = dossier.filePath("autre.pdf").toStdString();
    Ecrire(autre, "autre contenu");
    EXPECT_FALSE(AjouterDocumentJoint(Image(kNatureDocumentFichier, "COURS", autre, dupont), 0, e2, true, 0));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnAffSaisieCahierDocJointDejaExistant")});
    EXPECT_EQ(DocumentsJointsCompter(), avant);
    EXPECT_EQ(Lire(Dossier(dupont) + "Cours.pdf"), "contenu du cours") << "the first document's copy is untouched";
    EXPECT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentFichier, "Cours", autre, leroy), 0, e2, true, 0));
    EXPECT_EQ(Lire(Dossier(leroy) + "Cours.pdf"), "autre contenu");
}

// Hostile labels: the record keeps the label (cut to its 255 characters), the stored copy gets a
// name without separator, dot run or control character, inside the teacher's folder, and no file
// appears anywhere else.
TEST_F(DocumentsJoints_, LibellesHostilesRestentDansLeDossier) {
    struct Cas {
        std::string Libelle;
        std::string Debut; // what the name starts with
    };
    const std::vector<Cas> cas = {
        {"..", "__~"},
        {".", "_~"},
        {"a/b", "a_b~"},
        {"../../evasion", "_._.__evasion~"},
        {"C:\\x", "C__x~"},
        {std::string(300, 'x'), std::string(200, 'x')},
        {std::string("a\0b", 3), "a_b~"},
        {"ligne\nsuivante", "ligne_suivante~"},
        {"Fin.", "Fin_~"},
        {"Cours", "Cours.pdf"},
    };
    const std::vector<std::string> autour = Fichiers(dossier.path().toStdString());
    for (size_t i = 0; i < cas.size(); ++i) {
        const uint32_t doc = UnFichier(cas[i].Libelle, e1);
        const auto r = LireEnregistrement<DocumentJoint>(doc);
        ASSERT_TRUE(r) << i;
        EXPECT_EQ(r->Libelle.Texte(), cas[i].Libelle.substr(0, 255)) << i;
        const std::string nom = NomFichierPourLibelle(r->Libelle.Texte(), source);
        EXPECT_EQ(nom.rfind(cas[i].Debut, 0), 0u) << i << ": " << nom;
        EXPECT_EQ(nom.find('/'), std::string::npos) << nom;
        EXPECT_EQ(nom.find('\\'), std::string::npos) << nom;
        EXPECT_EQ(nom.find(".."), std::string::npos) << nom;
        for (char c : nom) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << i;
        EXPECT_LE(QString::fromStdString(nom).toUtf8().size(), 255) << i;
        const QFileInfo copie(QString::fromStdString(NomFichierDocumentJoint(*r)));
        EXPECT_TRUE(copie.exists()) << i << ": " << nom;
        EXPECT_EQ(copie.absolutePath().toStdString() + "/", Dossier(dupont)) << i;
    }
    EXPECT_EQ(Fichiers(Dossier(dupont)).size(), cas.size()) << "one copy each, none shared";
    EXPECT_EQ(Fichiers(dossier.path().toStdString()), autour);
    EXPECT_EQ(NomFichierPourLibelle("a/b", source), NomFichierPourLibelle("a/b", source));
    EXPECT_NE(NomFichierPourLibelle("a/b", source), NomFichierPourLibelle("a_b", source));
    EXPECT_EQ(NomFichierPourLibelle("Cours", "/x/y.tar.gz"), "Cours.gz");
    EXPECT_EQ(NomFichierPourLibelle("Cours", "/x.d/sans"), "Cours");
}

// Each document keeps a stored copy of its own: "Rapport" from a .pdf and "Rapport.pdf" from a file
// without extension never share one, so that adding the second keeps the first's content and
// deleting either leaves the other's copy. A label longer than the record keeps, given by a rename,
// is cut as the record cuts it, and the copy is found again under the record's label.
TEST_F(DocumentsJoints_, CopiesJamaisPartagees) {
    const std::string sans = dossier.filePath("sans_extension").toStdString();
    Ecrire(sans, "contenu sans extension");
    struct Paire {
        const char* Nom;
        std::string LibelleA, AdresseA, LibelleB, AdresseB;
    };
    const std::vector<Paire> paires = {
        {"libelle a point, source sans extension", "Rapport", source, "Rapport.pdf", sans},
        {"dans l'autre ordre", "Bilan.pdf", sans, "Bilan", source},
        {"deux points", "Note.v2", source, "Note.v2.pdf", sans},
    };
    for (const Paire& p : paires) {
        SCOPED_TRACE(p.Nom);
        const uint32_t a = UnFichier(p.LibelleA, e1, p.AdresseA), b = UnFichier(p.LibelleB, e2, p.AdresseB);
        const auto ra = LireEnregistrement<DocumentJoint>(a), rb = LireEnregistrement<DocumentJoint>(b);
        ASSERT_TRUE(ra && rb);
        ASSERT_NE(NomFichierDocumentJoint(*ra), NomFichierDocumentJoint(*rb));
        EXPECT_EQ(Lire(NomFichierDocumentJoint(*ra)), Lire(p.AdresseA));
        EXPECT_EQ(Lire(NomFichierDocumentJoint(*rb)), Lire(p.AdresseB));
        ASSERT_TRUE(SupprimerDocumentJointNumero(a));
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(NomFichierDocumentJoint(*ra))));
        EXPECT_EQ(Lire(NomFichierDocumentJoint(*rb)), Lire(p.AdresseB)) << "the other copy stays";
        ASSERT_TRUE(SupprimerDocumentJointNumero(b));
    }
    // a name already in use before this change keeps it: a label without dot, or with an extension
    EXPECT_EQ(NomFichierPourLibelle("Rapport", source), "Rapport.pdf");
    EXPECT_EQ(NomFichierPourLibelle("Rapport.pdf", source), "Rapport.pdf.pdf");
    EXPECT_EQ(NomFichierPourLibelle("Rapport", sans), "Rapport");

    const uint32_t doc = UnFichier("Court", e1);
    ASSERT_TRUE(StockageAllerAuRecord(UniteDocumentsJoints().Table(), doc));
    ASSERT_TRUE(ModifierLibellePublieDocumentJoint(std::string(300, 'L')));
    const auto r = LireEnregistrement<DocumentJoint>(doc);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Libelle.Texte(), std::string(255, 'L'));
    EXPECT_EQ(Lire(NomFichierDocumentJoint(*r)), "contenu du cours") << "the copy under the record's label";
    EXPECT_EQ(Fichiers(Dossier(dupont)).size(), 1u);
}

// A rename moves the copy along; a label the teacher uses, or a copy that is gone, leaves record and
// copy as they were, each with its message.
TEST_F(DocumentsJoints_, RenommerEtSesRefus) {
    UnFichier("Autre", e2);
    const uint32_t doc = UnFichier("Cours", e1);
    ASSERT_TRUE(StockageAllerAuRecord(UniteDocumentsJoints().Table(), doc));
    ASSERT_TRUE(ModifierLibellePublieDocumentJoint("Chapitre"));
    EXPECT_EQ(Fichiers(Dossier(dupont)), (std::vector<std::string>{"Autre.pdf", "Chapitre.pdf"}));
    EXPECT_EQ(LireEnregistrement<DocumentJoint>(doc)->Libelle.Texte(), "Chapitre");

    EXPECT_FALSE(ModifierLibellePublieDocumentJoint("autre"));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlDocumentJointImpossibleModifier")});
    EXPECT_EQ(LireEnregistrement<DocumentJoint>(doc)->Libelle.Texte(), "Chapitre");
    EXPECT_EQ(Fichiers(Dossier(dupont)), (std::vector<std::string>{"Autre.pdf", "Chapitre.pdf"}));

    messages.clear();
    QFile::remove(QString::fromStdString(Dossier(dupont) + "Chapitre.pdf"));
    EXPECT_FALSE(ModifierLibellePublieDocumentJoint("Lecon"));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlDocumentJointImpossibleRenommer")});
    EXPECT_EQ(LireEnregistrement<DocumentJoint>(doc)->Libelle.Texte(), "Chapitre");
    EXPECT_EQ(Fichiers(Dossier(dupont)), std::vector<std::string>{"Autre.pdf"});
}

// Copying with no address or no source answers False and shows no success; a real copy shows it.
TEST_F(DocumentsJoints_, CopieSansSourceEchoue) {
    const std::string absent = dossier.filePath("absent.pdf").toStdString();
    for (const std::string& adresse : {std::string(), absent}) {
        EXPECT_FALSE(CopierFichierDocumentJoint(Image(kNatureDocumentFichier, "Vide", adresse, dupont))) << adresse;
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(Fichiers(Dossier(dupont)).empty());
    std::string somme;
    EXPECT_TRUE(CopierFichierDocumentJoint(Image(kNatureDocumentFichier, "Plein", source, dupont), &somme));
    EXPECT_EQ(somme, Md5sum(source));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlDocumentJointSuccesTransfert")});
    // a document whose source is missing is still recorded, without file data
    ASSERT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentFichier, "Perdu", absent, dupont), 0, e1, true, 0));
    EXPECT_EQ(DocumentJointCourant().Taille, 0u);
    EXPECT_EQ(DocumentJointCourant().Empreinte.Texte(), "");
}

// Deleting an entry deletes its work and the documents linked only to it or to its work, with their
// stored copies; a document linked to another entry too loses only this entry's link, and counts in
// that entry's emptiness until it goes with it.
TEST_F(DocumentsJoints_, SuppressionDUneEntreeEtDeSesDocuments) {
    const uint32_t seul = UnFichier("Seul", e1);
    const uint32_t partage = UnFichier("Partage", e1);
    ASSERT_TRUE(CreerRelationDocumentJointTAF(partage, 0, e2));
    const uint32_t double_ = UnFichier("Double", e1);
    ASSERT_TRUE(CreerRelationDocumentJointTAF(double_, travail, e1));
    ASSERT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentFichier, "DuTravail", source, dupont), travail, e1, true, 0));
    const uint32_t duTravail = StockageNumeroRecordCourant(UniteDocumentsJoints().Table());
    ASSERT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentLien, "Site", "https://exemple.fr", dupont), travail, e1, true, 0));
    const uint32_t site = StockageNumeroRecordCourant(UniteDocumentsJoints().Table());
    const uint32_t autre = UnFichier("Ailleurs", e3);
    ASSERT_EQ(Fichiers(Dossier(dupont)).size(), 5u);
    const uint32_t e4 = Entree(e.jeudi, 4);
    for (auto [entree, vide] : {std::pair{e1, false}, std::pair{e2, false}, std::pair{e4, true}}) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), entree));
        EXPECT_EQ(CahierDeTexteEstVide(), vide) << entree;
    }

    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), e1));
    SupprimerCahierDeTexte();
    EXPECT_FALSE(LireEnregistrement<CahierDeTexte>(e1));
    EXPECT_EQ(TravauxAFaireCompter(), 0u);
    for (uint32_t doc : {seul, double_, duTravail, site}) EXPECT_FALSE(LireEnregistrement<DocumentJoint>(doc)) << doc;
    ASSERT_TRUE(LireEnregistrement<DocumentJoint>(partage));
    ASSERT_TRUE(LireEnregistrement<DocumentJoint>(autre));
    EXPECT_EQ(Fichiers(Dossier(dupont)), (std::vector<std::string>{"Ailleurs.pdf", "Partage.pdf"}));
    EXPECT_FALSE(RelationsTrouverDocumentCahier(partage, e1));
    EXPECT_TRUE(RelationsTrouverDocumentCahier(partage, e2));
    EXPECT_EQ(RelationsDocumentJointTAFCompter(), 2u) << "the shared document's other link and the other entry's";

    // the other entry still holds the shared document; deleted, it takes it with it
    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), e2));
    EXPECT_FALSE(CahierDeTexteEstVide());
    SupprimerCahierDeTexte();
    EXPECT_FALSE(LireEnregistrement<DocumentJoint>(partage));
    EXPECT_EQ(Fichiers(Dossier(dupont)), std::vector<std::string>{"Ailleurs.pdf"});
    EXPECT_EQ(RelationsDocumentJointTAFCompter(), 1u);
}

// A link needs its document, and its work when one is named, else its entry; a refusal uses no ident.
TEST_F(DocumentsJoints_, LienRefuseSansSesReferences) {
    const uint32_t doc = UnFichier("Cours", e1);
    const uint32_t compteur = UniteRelationsDocumentJointTAF().Compteur();
    EXPECT_FALSE(CreerRelationDocumentJointTAF(doc + 50, 0, e1));
    EXPECT_FALSE(CreerRelationDocumentJointTAF(doc, 0, 0));
    EXPECT_FALSE(CreerRelationDocumentJointTAF(doc, travail + 50, e1));
    EXPECT_EQ(UniteRelationsDocumentJointTAF().Compteur(), compteur);
    EXPECT_TRUE(CreerRelationDocumentJointTAF(doc, travail, 0)) << "the entry is not looked up when a work is named";
}

// Two copies of one base in two folders: a document deleted in one keeps its stored copy in the other.
TEST_F(DocumentsJoints_, DeuxCopiesDeLaBaseGardentLeursFichiers) {
    const uint32_t doc = UnFichier("Cours", e1);
    const std::string premier = Dossier(dupont) + "Cours.pdf";
    ASSERT_TRUE(QFile::exists(QString::fromStdString(premier)));
    // the copy: the base and its document folder taken into another folder
    QTemporaryDir ailleurs;
    const QString cible = ailleurs.filePath("Ecole.DocJoint/" + QString::number(IdentProf(dupont)));
    ASSERT_TRUE(QDir().mkpath(cible));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(premier), cible + "/Cours.pdf"));
    CheminBase = ailleurs.filePath("Ecole.TVL").toStdString();
    ASSERT_TRUE(SupprimerDocumentJointNumero(doc));
    EXPECT_FALSE(QFile::exists(cible + "/Cours.pdf"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(premier))) << "the other copy's file";
    EXPECT_EQ(RepertoireDocumentsJointsDeBase("/a/Ecole.TVL", 12), "/a/Ecole.DocJoint/12/");
    EXPECT_EQ(RepertoireDocumentsJointsDeBase("/b/Ecole.TVL", 12), "/b/Ecole.DocJoint/12/");
    EXPECT_EQ(RepertoireDocumentsJointsDeBase("", 12), "");
}

// Replacing the source by the same unchanged file does nothing; by a file that is not there (moved
// away since it was chosen) neither: the stored copy and the record stay; by a file of another
// extension it leaves only the new copy, with the new checksum.
TEST_F(DocumentsJoints_, RemplacerLaSource) {
    const uint32_t doc = UnFichier("Cours", e1);
    ASSERT_TRUE(StockageAllerAuRecord(UniteDocumentsJoints().Table(), doc));
    EXPECT_FALSE(RemplacerFichierDocumentJoint(source));
    const DocumentJoint avant = *LireEnregistrement<DocumentJoint>(doc);
    EXPECT_FALSE(RemplacerFichierDocumentJoint(dossier.filePath("parti.odt").toStdString()));
    EXPECT_EQ(Fichiers(Dossier(dupont)), std::vector<std::string>{"Cours.pdf"});
    EXPECT_EQ(Lire(Dossier(dupont) + "Cours.pdf"), "contenu du cours");
    EXPECT_EQ(LireEnregistrement<DocumentJoint>(doc)->Adresse.Texte(), avant.Adresse.Texte());
    EXPECT_EQ(LireEnregistrement<DocumentJoint>(doc)->Empreinte.Texte(), avant.Empreinte.Texte());
    const std::string odt = dossier.filePath("nouveau.odt").toStdString();
    Ecrire(odt, "nouveau contenu");
    ASSERT_TRUE(RemplacerFichierDocumentJoint(odt));
    EXPECT_EQ(Fichiers(Dossier(dupont)), std::vector<std::string>{"Cours.odt"});
    const auto r = LireEnregistrement<DocumentJoint>(doc);
    EXPECT_EQ(r->Empreinte.Texte(), Md5sum(odt));
    EXPECT_EQ(r->Taille, 15u);
    EXPECT_EQ(r->Adresse.Texte(), odt);
}

// Merging another base's documents: one whose teacher already has the label (whatever its case) is
// mapped onto it, another is created without any file copied; of the links, only those the base
// already has are kept.
TEST_F(DocumentsJoints_, FusionDUneAutreBase) {
    const uint32_t cours = UnFichier("Cours", e1);
    const uint32_t identCours = LireEnregistrement<DocumentJoint>(cours)->Ident;
    const uint32_t identLien = RelationDocumentJointCourante().Ident;
    std::vector<std::vector<uint32_t>> correspondances;
    essai::GardeCrochet<decltype(FichierBaseDonnees.AjouterCorrespondanceIdent)> garde{FichierBaseDonnees.AjouterCorrespondanceIdent};
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int table, uint32_t lu, uint32_t base) {
        correspondances.push_back({uint32_t(table), lu, base});
    };
    std::vector<uint8_t> octets = essai::Disque(584).U32(0, 900).Octet(4, 1).Chaine(5, "COURS").Chaine(261, "/ailleurs/c.pdf").U32(520, IdentProf(dupont));
    const std::vector<uint8_t> nouveau = essai::Disque(584).U32(0, 901).Octet(4, 1).Chaine(5, "Nouveau").Chaine(261, source).U32(520, IdentProf(dupont));
    octets.insert(octets.end(), nouveau.begin(), nouveau.end());
    ModeTransfert = true;
    FluxBaseMemoire flux(octets);
    DocumentsJointsCharger(flux, 2);
    ASSERT_EQ(DocumentsJointsCompter(), 2u);
    ASSERT_TRUE(DocumentsJointsTrouverParLibelle(dupont, "Nouveau"));
    const uint32_t identNouveau = DocumentJointCourant().Ident;
    EXPECT_EQ(correspondances, (std::vector<std::vector<uint32_t>>{{141, 900, identCours}, {141, 901, identNouveau}}));
    EXPECT_EQ(Fichiers(Dossier(dupont)), std::vector<std::string>{"Cours.pdf"}) << "a merge copies no file";

    std::vector<uint8_t> liens = essai::Disque(16).U32(0, identLien).U32(4, identCours).U32(12, identE1);
    const std::vector<uint8_t> autre = essai::Disque(16).U32(0, 77).U32(4, identCours).U32(12, identE2);
    liens.insert(liens.end(), autre.begin(), autre.end());
    FluxBaseMemoire fluxLiens(liens);
    RelationsDocumentJointTAFCharger(fluxLiens, 2);
    EXPECT_EQ(RelationsDocumentJointTAFCompter(), 1u);
    EXPECT_FALSE(RelationsDocumentJointTAFTrouverParIdent(77));
}

// The trace writes nothing at level 0 (no value in the settings); at 1, a creation appends one line:
// time stamp, " : ", the creation format filled in.
TEST_F(DocumentsJoints_, TraceDesTransferts) {
    const QString fichier = QString::fromStdString(CheminTraceTransfertDocsJoints());
    EXPECT_EQ(fichier.toStdString().rfind(win::DataFolder(), 0), 0u) << "in the writable data folder";
    QFile::remove(fichier);
    LireNiveauTraceTransfertDocsJoints();
    ASSERT_TRUE(CreerDocumentJoint(dupont, "https://exemple.fr", "Site", "", 0, 0, kNatureDocumentLien));
    EXPECT_FALSE(QFile::exists(fichier));
    {
        win::SettingsStore reglages;
        ASSERT_TRUE(reglages.OpenKey("Traces", true));
        reglages.WriteInteger("TransfertDocsJoints", 1);
        ASSERT_TRUE(reglages.Flush());
    }
    LireNiveauTraceTransfertDocsJoints();
    ASSERT_TRUE(CreerDocumentJoint(dupont, "/x/a.pdf", "Fiche", "ABC", 3, 0, kNatureDocumentFichier));
    {
        win::SettingsStore reglages;
        reglages.OpenKey("Traces", true);
        reglages.DeleteValue("TransfertDocsJoints");
        reglages.Flush();
    }
    LireNiveauTraceTransfertDocsJoints();
    const std::string texte = Lire(fichier.toStdString());
    const std::string attendu = " : CreerDocumentJoint (N\xB0 prof = " + std::to_string(dupont) +
                                ", Adresse Phy. = \"/x/a.pdf\", Libell\xE9 = \"Fiche\", Nature = Fichier, Date Fichier = \"30/12/1899 00:00:00\", "
                                "Taille Fichier = 3, Check Sum = \"ABC\")\r\n";
    ASSERT_EQ(texte.size(), 19 + attendu.size()) << texte;
    EXPECT_EQ(texte.substr(19), attendu);
    EXPECT_EQ(texte[2], '/');
    EXPECT_EQ(texte[5], '/');
    EXPECT_EQ(texte[13], ':');
}

// The links of a document walked by what their entries share with the current entry: same subject,
// same class and group, occurrence date within both ends; each link and its entry current for the
// routine, a routine answering True ends the walk; the cursors of links and entries are kept.
TEST_F(DocumentsJoints_, ParcoursDesCahiersSelonCriteres) {
    using Q = essai::Quinzaine;
    const uint32_t e4 = Entree(e.lundi5, 3), e5 = Entree(e.mercrediG1, 3);
    const uint32_t doc = UnFichier("Cours", e1);
    for (uint32_t entree : {e2, e3, e4, e5}) ASSERT_TRUE(CreerRelationDocumentJointTAF(doc, 0, entree));
    ASSERT_TRUE(CreerRelationDocumentJointTAF(doc, travail, e1));
    struct Vu {
        std::vector<uint32_t> Entrees;
        bool Arreter = false;
    };
    const RappelDocumentJoint noter = [](void* p) {
        auto& v = *static_cast<Vu*>(p);
        EXPECT_EQ(CahierDeTexteNumeroCourant(), RelationDocumentJointCourante().Entree);
        v.Entrees.push_back(CahierDeTexteNumeroCourant());
        return v.Arreter;
    };
    const double debut = Q::Jour(1), fin = Q::Jour(4, 7);
    const struct {
        uint32_t Reference;
        bool MemeMatiere, MemeClasseGroupe;
        double Debut, Fin;
        std::vector<uint32_t> Attendu;
    } cas[] = {
        {e1, false, false, debut, fin, {e1, e1, e2, e3, e4, e5}},
        {e1, true, false, debut, fin, {e1, e1, e2, e3, e5}},
        {e1, false, true, debut, fin, {e1, e1, e2, e3}},
        {e1, true, true, Q::Jour(15), Q::Jour(17), {e1, e1, e3}},
        {e1, false, false, Q::Jour(16), Q::Jour(16), {e5}},
        {e1, false, false, Q::Jour(18), Q::Jour(21), {}},
        {e4, true, false, debut, fin, {e4}},
        {e5, false, true, debut, fin, {e5}},
    };
    for (const auto& c : cas) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), c.Reference));
        ASSERT_TRUE(StockageAllerAuRecord(UniteDocumentsJoints().Table(), doc));
        ASSERT_TRUE(StockageAllerAuRecord(UniteRelationsDocumentJointTAF().Table(), 1));
        Vu vu;
        EXPECT_FALSE(DocumentJointParcourirCahiersSelonCriteres(c.MemeMatiere, c.MemeClasseGroupe, c.Debut, c.Fin, noter, &vu));
        std::sort(vu.Entrees.begin(), vu.Entrees.end());
        std::vector<uint32_t> attendu = c.Attendu;
        std::sort(attendu.begin(), attendu.end());
        EXPECT_EQ(vu.Entrees, attendu) << c.Reference << " " << c.MemeMatiere << c.MemeClasseGroupe << " " << c.Debut;
        EXPECT_EQ(CahierDeTexteNumeroCourant(), c.Reference);
        EXPECT_EQ(StockageNumeroRecordCourant(UniteRelationsDocumentJointTAF().Table()), 1u);
    }
    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), e1));
    Vu premier;
    premier.Arreter = true;
    EXPECT_TRUE(DocumentJointParcourirCahiersFiltres(noter, FiltreCahiersDocument{false, false, debut, fin}, &premier));
    EXPECT_EQ(premier.Entrees.size(), 1u);
    EXPECT_EQ(CahierDeTexteNumeroCourant(), e1);
}

// An entry's documents, once per link: a document linked to the entry and to its work comes twice.
TEST_F(DocumentsJoints_, DocumentsDUneEntreeUneFoisParLien) {
    const uint32_t cours = UnFichier("Cours", e1);
    ASSERT_TRUE(CreerRelationDocumentJointTAF(cours, travail, e1));
    ASSERT_TRUE(AjouterDocumentJoint(Image(kNatureDocumentLien, "Site", "https://exemple.fr", dupont), 0, e1, true, 46000));
    const uint32_t site = StockageNumeroRecordCourant(UniteDocumentsJoints().Table());
    ASSERT_TRUE(CreerRelationDocumentJointTAF(site, 0, e2));
    const auto documents = [](uint32_t entree) {
        TTableauIndices liste;
        CahierDeTexteListerDocuments(entree, liste);
        std::vector<uint32_t> v(liste.Elements(), liste.Elements() + liste.NombreElements());
        std::sort(v.begin(), v.end());
        return v;
    };
    std::vector<uint32_t> attendu{cours, cours, site};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(documents(e1), attendu);
    EXPECT_EQ(documents(e2), std::vector<uint32_t>{site});
    EXPECT_EQ(documents(e3), std::vector<uint32_t>{});
}

} // namespace
