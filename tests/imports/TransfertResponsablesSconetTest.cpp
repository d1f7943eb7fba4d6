// The guardians file into the school base: guardians records rewritten in place or split off,
// their flags, the contact phones, the links refused and what the import's report says of them, and
// a second import of the same files that writes nothing.
#include "imports/eleves/TransfertResponsablesSconet.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SconetBaseOuverte.h"
#include "foundation/DateHeure.h"
#include "imports/eleves/BaseDbXMLSconetTVL.h"
#include "imports/eleves/TransfertElevesSconet.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "imports/eleves/ElevesSconet.h"
#include "imports/eleves/NomenclaturesSconet.h"
#include "imports/eleves/TablesTransfertSconet.h"
#include "imports/eleves/TransfertSconet.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"

namespace tvl {
namespace {

// An import base reading the two files, its guardian links transferred by their own table; the
// pupils of the base are linked to the pupil articles by the test, as the pupil transfer would.
class TBaseRespSconetEssai : public TBaseDbXMLSconetTVL {
public:
    // The tables are created in this constructor's body, not in the base's: a virtual call made
    // while they are built reaches the overrides of this class, AdapterDefinition among them,
    // which it could not do from a base constructor.
    TBaseRespSconetEssai() {
        InitialiserBaseDbXMLSconet();
        InitialiserTransfertResponsablesSconet();
        CreerFichiersEtTables();
        // Every file starts deselected, so an import reads just the files that Choisir turns on. A
        // test that gives no nomenclatures thus runs without that file instead of looking for it.
        for (auto& f : Fichiers) f->Selectionne = false;
    }
    // No folder is remembered: reading gives an empty one and writing does nothing, so a test
    // neither depends on the folder of an earlier run nor leaves one behind.
    void LireDossier(std::string& dossier) override { dossier.clear(); }
    void EcrireDossier(const std::string&) override {}
    // The files are those the test chose.
    bool ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>&, const std::string&) override { return true; }
    // The registry, as the transfer base applies it.
    void AdapterDefinition(TDefinitionTable& d) override {
        // The base adapts the definition first, then the lookup is made with the class it left.
        // The lookup must come before ClasseArticle is overwritten, because that class is its key.
        // A substitution without a CreerTable of its own changes the article class and keeps the
        // table factory already set.
        TBaseDbXMLSconetTVL::AdapterDefinition(d);
        if (const SubstitutionSconet* s = SubstitutionSconetDe(d.ClasseArticle)) {
            d.ClasseArticle = s->Article;
            if (s->CreerTable) d.CreerTable = s->CreerTable;
        }
    }
    void Choisir(const std::string& racine, const std::string& chemin) {
        // The file is found by the name of its root element, such as BEE_ELEVES. The assertion
        // leaves this helper, not the calling test, so an unknown root fails the test but the
        // caller carries on without the file.
        TFichierXML* f = FichierDeRacine(racine);
        ASSERT_NE(f, nullptr) << racine;
        f->Chemin = chemin;
        f->Selectionne = true;
    }
    // The staging article of that class and key column value gets the record number.
    void Lier(ClasseRef classe, int32_t colonne, const std::string& cle, uint32_t numero) {
        // Stands in for the transfer that normally stores a base record number in a staging
        // article. The links' transfer reads that number to know which pupil or profession record
        // an article means; an article left at 0 counts as not transferred.
        TTable* t = TableDeClasse(classe);
        ASSERT_NE(t, nullptr);
        bool trouve = false;
        // Positions start at 1 and the walk ends at the first one that gives the null index. It
        // does not stop at a match, so every article with the same key would receive the number.
        for (uint32_t p = 1;; ++p) {
            const uint32_t n = t->NumeroEnPosition(p, 0);
            if (n == kIndiceArticleNul) break;
            TArticle* a = t->ArticleDeNumero(n, true);
            if (a->GetString(colonne) == cle) {
                a->SetCardinal(TArticleDbXML::kNumeroArticleTableQa, numero);
                // Modifier returns a status object that the caller must free. Deleting the result
                // covers both outcomes, since deleting a null pointer does nothing.
                delete a->Modifier();
                trouve = true;
            }
            // Each article obtained by ArticleDeNumero is released in the same turn, whether it
            // matched or not.
            a->Relacher();
        }
        EXPECT_TRUE(trouve) << cle;
    }
    // The links' transfer as the transfer of the tables runs it: nil or its status.
    std::unique_ptr<TErreurStatut> TransfererLiens() {
        // The cast also checks that AdapterDefinition did its work: without the substitution the
        // table would not be of the TVL class and the cast would give null. An ASSERT cannot be
        // used in a function that returns a value, hence the EXPECT followed by a plain return.
        auto* t = dynamic_cast<TTableDbSconetBEERespResponsableEleveTVL*>(TableDeClasse(TArticleDbSconetBEERespResponsableEleveTVL::Classe()));
        EXPECT_NE(t, nullptr);
        if (!t) return nullptr;
        // AvantTransfert has to run before Transferer, on the same table. Its status is held only
        // so that it is freed; the caller gets the status of the transfer itself, null when no
        // link was refused.
        std::unique_ptr<TErreurStatut> avant(t->AvantTransfert(*this));
        return std::unique_ptr<TErreurStatut>(t->Transferer(*this));
    }
    // The report keeps its texts in code page 1252, while the literals in this source are UTF-8.
    // Without the conversion a text such as "élève" would never compare equal.
    std::vector<std::string> Rejets() const {
        std::vector<std::string> r;
        for (const RejetImport& x : Bilan.Rejets) r.push_back(win::Cp1252ToUtf8(x.Texte));
        return r;
    }
};

// Wraps the data in the envelope shared by the three kinds of file. The PARAMETRES block is the
// same each time, so the files of one import agree with each other. Values are inserted as they
// are, without XML escaping, so a test must not pass text containing "<" or "&".
std::string RespEssaiXml(const std::string& racine, const std::string& donnees) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + racine +
           ">\n<PARAMETRES><UAJ>0990001X</UAJ><ANNEE_SCOLAIRE>2026</ANNEE_SCOLAIRE><DATE_EXPORT>03/09/2026</DATE_EXPORT></PARAMETRES>\n"
           "<DONNEES>\n" + donnees + "</DONNEES>\n</" + racine + ">\n";
}

// One person: its elements given as "ELEMENT=value" pairs after its id and names.
std::string RespEssaiPersonne(const std::string& id, const std::string& nom, const std::string& prenom,
                              const std::vector<std::pair<std::string, std::string>>& autres = {}) {
    // An element that is not listed is absent from the XML, not present and empty. The tests rely
    // on this to separate "the file says nothing about the address" from "the file gives an
    // address".
    std::string x = "<PERSONNE PERSONNE_ID=\"" + id + "\"><NOM>" + nom + "</NOM><PRENOM>" + prenom + "</PRENOM>";
    for (const auto& [e, v] : autres) x += "<" + e + ">" + v + "</" + e + ">";
    return x + "</PERSONNE>\n";
}
// The third argument decides the role: "1" is the first guardian, "2" the second and "0" a mere
// contact, whose phones are stored with the pupil. Any other value, such as "3", is refused. An
// empty kinship leaves the CODE_PARENTE element out.
std::string RespEssaiLien(const std::string& eleve, const std::string& personne, const std::string& resp,
                          const std::string& parente = "") {
    return "<RESPONSABLE_ELEVE><ELEVE_ID>" + eleve + "</ELEVE_ID><PERSONNE_ID>" + personne + "</PERSONNE_ID><RESP_LEGAL>" + resp +
           "</RESP_LEGAL>" + (parente.empty() ? "" : "<CODE_PARENTE>" + parente + "</CODE_PARENTE>") + "</RESPONSABLE_ELEVE>\n";
}
// The id is what a person's ADRESSE_ID refers to. Two persons naming the same id therefore live at
// the same address, which is what decides the second guardian's recipient flags.
std::string RespEssaiAdresse(const std::string& id, const std::vector<std::pair<std::string, std::string>>& elements) {
    std::string x = "<ADRESSE ADRESSE_ID=\"" + id + "\">";
    for (const auto& [e, v] : elements) x += "<" + e + ">" + v + "</" + e + ">";
    return x + "</ADRESSE>\n";
}

// The order of the fields matters, because the tests fill them by position: {"GRIS", "Lou"} sets
// the name and first name and leaves the rest empty or 0. The last three numbers are the SMS
// consent, the e-mail consent and the recipient flag, so a block ending in 1, 0, 1 accepts SMS,
// refuses e-mail and is a recipient.
struct BlocEssai {
    std::string nom{}, prenom{}, adresse1{}, cp{}, ville{}, mel{}, portable{};
    uint8_t sms = 0, email = 0, destinataire = 0;
};

// Each test gets the open school base from SconetBaseOuverte. Most helpers work through the table
// cursors: they move to a record, then read or change the current one, so a helper call may leave
// another pupil or guardians record current than before.
class TransfertResponsablesSconet : public SconetBaseOuverte {
protected:
    // Lives as long as one test. A second Importer call in the same test overwrites the XML files
    // of the first, which were already read by then.
    QTemporaryDir fichiers_;

    uint32_t CreerEleveEssai(const std::string& nom, const std::string& prenom) {
        EXPECT_TRUE(CreerEleve(nom, prenom, 0, EncoderDate(2014, 1, 1)));
        // The creation leaves the cursor on the new record, so the number has to be read at once,
        // before anything else moves in the table of pupils.
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // Returns the number of the pupil's guardians record, 0 when there is none. It makes this
    // pupil the current one.
    static uint32_t ResponsablesDe(uint32_t eleve) {
        EXPECT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        return EleveCourant().Responsables;
    }
    // Returns a copy, so two records can be held side by side and compared although the table has
    // a single cursor. For number 0 the expectation fails and a zeroed record comes back, rather
    // than the values of whichever record happened to be current.
    static Responsables Fiche(uint32_t numero) {
        Responsables r{};
        EXPECT_TRUE(numero != 0 && StockageAllerAuRecord(UniteResponsables().Table(), numero));
        if (numero) r = ResponsablesCourant();
        return r;
    }
    // A guardians record for the pupils, as an earlier year left it.
    uint32_t CreerFicheEssai(const std::vector<uint32_t>& eleves, const BlocEssai& premier, const BlocEssai& second,
                             uint32_t gep = 0) {
        Responsables r;
        ResponsablesInitialiserEnregistrement(r);
        ResponsablesInitialiserBloc(r.R[0]);
        ResponsablesInitialiserBloc(r.R[1]);
        // The number serves as a marker: a record rewritten in place keeps it, while one split off
        // for another person must start again at 0.
        r.NumeroGEP = gep;
        const BlocEssai* b[2] = {&premier, &second};
        for (int i = 0; i < 2; ++i) {
            r.R[i].Nom.Affecter(b[i]->nom);
            r.R[i].Prenoms.Affecter(b[i]->prenom);
            r.R[i].Adresse1.Affecter(b[i]->adresse1);
            r.R[i].CodePostal.Affecter(b[i]->cp);
            r.R[i].Ville.Affecter(b[i]->ville);
            r.R[i].Email.Affecter(b[i]->mel);
            r.R[i].AutorisationEmail = b[i]->email;
            r.R[i].TelPortable.Affecter(b[i]->portable);
            r.R[i].AutorisationSMS = b[i]->sms;
            // One test value drives both flags, the report's and the mail's, since the transfer is
            // expected to change them together.
            r.R[i].DestinataireBulletin = r.R[i].DestinataireCourrier = b[i]->destinataire;
        }
        EXPECT_TRUE(CreerResponsables(r));
        // Taken before the loop, while the new record is still current.
        const uint32_t numero = StockageNumeroRecordCourant(UniteResponsables().Table());
        // ModifierResponsablesEleve has no pupil argument and acts on the current one, so each
        // pupil is made current first. Several pupils given here share a single record, as
        // siblings do.
        for (uint32_t e : eleves) {
            EXPECT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
            EXPECT_TRUE(ModifierResponsablesEleve(numero, false));
        }
        return numero;
    }
    std::string Ecrire(const std::string& nom, const std::string& octets) {
        const std::string chemin = fichiers_.filePath(QString::fromStdString(nom)).toStdString();
        // The stream is a temporary: it is destroyed at the end of the statement, which flushes
        // and closes the file before its path is handed to the reader. Binary mode keeps the bytes
        // exactly as built.
        std::ofstream(chemin, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
        return chemin;
    }
    // Reads the pupils and guardians given, links each pupil article to its base pupil, transfers the links.
    std::unique_ptr<TBaseRespSconetEssai> Importer(const std::map<std::string, uint32_t>& eleves, const std::string& personnes,
                                                   const std::string& liens, const std::string& adresses = "",
                                                   const std::string& nomenclatures = "", bool majEleves = true) {
        // The pupils of the file are named after their id, "E1 P1" for id 1, and not after their
        // record in the base. The match is made by Lier through ELEVE_ID, and the report's
        // messages can be recognised by these names.
        std::string elevesXml;
        for (const auto& [id, numero] : eleves)
            elevesXml += "<ELEVE ELEVE_ID=\"" + id + "\" NOM=\"E" + id + "\" PRENOM=\"P" + id + "\" DATE_NAISS=\"01/01/2014\"/>\n";
        // The base is returned to the caller with TransfererLiens still to be run. A test can thus
        // link further articles first, such as a profession, and look at the report and the
        // staging tables afterwards.
        auto base = std::make_unique<TBaseRespSconetEssai>();
        base->MettreAJourEleves = majEleves;
        base->Choisir("BEE_ELEVES", Ecrire("Eleves.xml", RespEssaiXml("BEE_ELEVES", "<ELEVES>\n" + elevesXml + "</ELEVES>\n")));
        base->Choisir("BEE_RESPONSABLES",
                      Ecrire("Responsables.xml", RespEssaiXml("BEE_RESPONSABLES", "<PERSONNES>\n" + personnes + "</PERSONNES>\n<RESPONSABLES>\n" +
                                                                                     liens + "</RESPONSABLES>\n<ADRESSES>\n" + adresses +
                                                                                     "</ADRESSES>\n")));
        if (!nomenclatures.empty())
            base->Choisir("BEE_NOMENCLATURES", Ecrire("Nomenclatures.xml", RespEssaiXml("BEE_NOMENCLATURES", nomenclatures)));
        bool abandon = false;
        std::unique_ptr<TErreurStatut> lu(base->LireFichiers(abandon));
        EXPECT_EQ(lu, nullptr) << (lu ? lu->GetMessage() : "");
        EXPECT_FALSE(abandon);
        // The articles exist only once the files are read, so the links to the base come after
        // LireFichiers. A pupil given with number 0 is in the file but stays unlinked, which is
        // how a test produces a pupil that was not imported.
        for (const auto& [id, numero] : eleves)
            if (numero) base->Lier(TArticleDbSconetBEEEleveEleve::Classe(), TArticleDbSconetBEEEleveEleve::kEleveId, id, numero);
        return base;
    }
    // "name/first/home/office" of the pupil's contacts in number order.
    static std::vector<std::string> Contacts(uint32_t eleve) {
        std::vector<std::string> r;
        EXPECT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        // Looks one number beyond the three contacts a pupil may have, so a fourth one written by
        // mistake would show. A missing number is skipped and each text starts with its own, so a
        // gap shows too: "1:..." followed by "3:...".
        for (int32_t n = 1; n <= 4; ++n)
            if (ChercherTelephoneEleve(n))
                r.push_back(std::to_string(n) + ":" + TelephoneCourant().Nom.Texte() + "/" + TelephoneCourant().Domicile.Texte() + "/" +
                            TelephoneCourant().Bureau.Texte());
        return r;
    }
};

// ---- the routines

TEST(TransfertResponsablesSconetRoutines, AForeignTownTextGivesItsPostcodeWhenOneStandsAtAnEnd) {
    // A word at either end counts as a postcode when it holds a digit and has at most 10
    // characters, letters and hyphens allowed: "LONDON SW1A" gives SW1A and LONDON. The town is
    // cut to 32 characters, as the 40 letters V and W show. Blank text gives false; text without a
    // postcode still gives true, with all of it as the town.
    const struct {
        std::string texte;
        bool decoupe;
        std::string cp, ville;
    } cas[] = {
        {"", false, "", ""},
        {"   ", false, "", ""},
        {"10115 BERLIN", true, "10115", "BERLIN"},
        {"  75001   PARIS  ", true, "75001", "PARIS"},
        {"BERLIN 10115", true, "10115", "BERLIN"},
        {"D-10115 Berlin Mitte", true, "D-10115", "Berlin Mitte"},
        {"LONDON SW1A", true, "SW1A", "LONDON"},
        {"SAINT-PIERRE", true, "", "SAINT-PIERRE"},
        {"1000", true, "", "1000"},                                  // a word alone stays the town
        {"12345678901 VILLE", true, "", "12345678901 VILLE"},        // 11 characters: no postcode
        {"GENEVE CH 1211 SUISSE", true, "", "GENEVE CH 1211 SUISSE"}, // a number inside is not at an end
        {"1200 GENEVE/SUISSE", true, "1200", "GENEVE/SUISSE"},
        {"99999 " + std::string(40, 'V'), true, "99999", std::string(32, 'V')},
        {std::string(40, 'W'), true, "", std::string(32, 'W')},
    };
    for (const auto& c : cas) {
        // Filled beforehand so that an expected empty postcode, as for SAINT-PIERRE, proves that
        // the function cleared it and did not merely leave it alone.
        std::string cp = "avant", ville = "avant";
        EXPECT_EQ(DecouperCommuneEtrangere(c.texte, cp, ville), c.decoupe) << c.texte;
        // On false the outputs carry no meaning, so they are not compared.
        if (!c.decoupe) continue;
        EXPECT_EQ(cp, c.cp) << c.texte;
        EXPECT_EQ(ville, c.ville) << c.texte;
    }
}

TEST(TransfertResponsablesSconetRoutines, DigitsAreKeptAndNothingElse) {
    EXPECT_EQ(GarderChiffres("06 12-34.56/78"), "0612345678");
    // No telephone rule is applied: the country prefix is not turned into a leading 0, and the 0
    // between brackets stays. What remains of "+33 (0)6" is 33, 0 and 6.
    EXPECT_EQ(GarderChiffres("+33 (0)6"), "3306");
    EXPECT_EQ(GarderChiffres("aucun"), "");
}

TEST_F(TransfertResponsablesSconet, CivilitiesAreFoundOrCreatedByLabelAndOnlyFoundByKinship) {
    ASSERT_TRUE(CivilitesTrouverParLibelle("M."));
    const uint32_t monsieur = StockageNumeroRecordCourant(UniteCivilites().Table());
    const uint32_t compte = CivilitesCompter();
    // A blank label means no civility. It must give 0 without creating a record, which the
    // unchanged count below confirms.
    EXPECT_EQ(CiviliteSelonLibelle(""), 0u);
    EXPECT_EQ(CiviliteSelonLibelle("   "), 0u);
    EXPECT_EQ(CiviliteSelonLibelle("M."), monsieur);
    EXPECT_EQ(CivilitesCompter(), compte);
    // The cursor stays where it was.
    ASSERT_TRUE(CivilitesTrouverParLibelle("M."));
    // The label is trimmed before it is searched for: " Dr " creates the record and "Dr" then
    // finds it. The creation moves to the new record, so the function has to put the cursor back
    // on the one that was current.
    const uint32_t docteur = CiviliteSelonLibelle(" Dr ");
    EXPECT_NE(docteur, 0u);
    EXPECT_EQ(StockageNumeroRecordCourant(UniteCivilites().Table()), monsieur);
    EXPECT_EQ(CivilitesCompter(), compte + 1);
    EXPECT_EQ(CiviliteSelonLibelle("Dr"), docteur);
    // A label is cut to 20 characters before the search, not just when stored. Otherwise the
    // 25-character label would never match its stored form and each import would add another
    // record.
    EXPECT_EQ(CiviliteSelonLibelle(std::string(25, 'X')), CiviliteSelonLibelle(std::string(20, 'X')));

    // No import base is built in this test, so the initialisation that its constructor would have
    // run is called here, before an article of one of these classes is made.
    InitialiserBaseDbXMLSconet();
    const struct {
        std::string code, libelle; // empty label: none
    } cas[] = {{"1", "TvlCiviliteMonsieur"}, {"2", "TvlCiviliteMme"}, {"0", "TvlCiviliteMrEtMme"}, {"10", ""}, {"", ""}};
    // The code is compared whole: "10" gives nothing although it begins with "1". Civilities found
    // by kinship are never created, so those the codes 1, 2 and 0 stand for must already be in the
    // base.
    for (const auto& c : cas) {
        // A transient article belongs to no table. Only its column 1, the kinship code, is needed
        // for the lookup, and it is released at the end of the turn.
        TArticle* parente = TArticle::CreerTransitoire(TArticleDbSconetBEENomencLienParente::Classe(), nullptr, kIndiceArticleNul);
        parente->SetString(1, c.code);
        uint32_t attendu = 0;
        if (!c.libelle.empty()) {
            ASSERT_TRUE(CivilitesTrouverParLibelle(TraduireCle(c.libelle))) << c.libelle;
            attendu = StockageNumeroRecordCourant(UniteCivilites().Table());
        }
        EXPECT_EQ(CiviliteSelonParente(parente), attendu) << c.code;
        parente->Relacher();
    }
    EXPECT_EQ(CiviliteSelonParente(nullptr), 0u);
    // Two records more than at the start: "Dr" and the label of 20 letters. The kinship lookups
    // added none.
    EXPECT_EQ(CivilitesCompter(), compte + 2);
}

// ---- guardians

// The update of a stored record, case by case, each on its own pupils and record.
TEST_F(TransfertResponsablesSconet, AStoredRecordIsRewrittenForTheSamePersonAndSplitOffForAnother) {
    // The stored flags are the opposite of what the address cases expect, so a flag that nobody
    // touches is noticed: the father living elsewhere starts as a recipient and must lose it, the
    // one living with the mother starts at 0 and must gain it.
    const BlocEssai mere{"DUPONT", "Marie", "1 rue Haute", "99100", "ESSAI", "marie@essai.invalid", "0611111111", 1, 1};
    const BlocEssai pere{"DUPONT", "Paul", "9 rue Basse", "99200", "AILLEURS", "", "0622222222", 1, 0, 1};
    const BlocEssai pereChezMere{"DUPONT", "Paul", "1 rue Haute", "99100", "ESSAI", "", "", 0, 0, 0};
    const BlocEssai vide{};
    // The links of a case write "E" for the pupil's id; the loop below replaces it. The check
    // receives record numbers and reads the base again itself, since the cursor can be anywhere
    // after a transfer.
    struct Cas {
        const char* nom;
        BlocEssai premier, second;
        std::string personnes, liens, adresses;
        // the pupil, the record it had, the record of its sibling
        std::function<void(uint32_t eleve, uint32_t ancienne, uint32_t frere)> verifier;
    };
    const std::string adresseMere = RespEssaiAdresse("91", {{"LIGNE1_ADRESSE", "1 rue Haute"}, {"CODE_POSTAL", "99100"}, {"LIBELLE_POSTAL", "ESSAI"}});
    const std::string adressePere = RespEssaiAdresse("92", {{"LIGNE1_ADRESSE", "9 rue Basse"}, {"CODE_POSTAL", "99200"}, {"LIBELLE_POSTAL", "AILLEURS"}});
    const Cas cas[] = {
        {"same first guardian, empty e-mail: rewritten in place, e-mail kept", mere, pere,
         RespEssaiPersonne("1", "DUPONT", "Marie", {{"TEL_PORTABLE", "06 11 11 11 11"}, {"ADRESSE_ID", "91"}}) +
             RespEssaiPersonne("2", "DUPONT", "Paul"),
         RespEssaiLien("E", "1", "1") + RespEssaiLien("E", "2", "2"),
         adresseMere,
         [](uint32_t eleve, uint32_t ancienne, uint32_t) {
             // The number is unchanged, so the sibling, who is not in the file, sees the update
             // too. That is accepted as long as the block still describes the same person.
             EXPECT_EQ(ResponsablesDe(eleve), ancienne);
             const Responsables r = Fiche(ancienne);
             // The file gives no e-mail for her. For the same person an empty value does not erase
             // the stored one, nor the consent that goes with it.
             EXPECT_EQ(r.R[0].Email.Texte(), "marie@essai.invalid");
             EXPECT_EQ(r.R[0].AutorisationEmail, 1);
             EXPECT_EQ(r.R[0].TelPortable.Texte(), "0611111111");
         }},
        {"first guardian renamed: a new record for the pupil only", mere, pere,
         RespEssaiPersonne("1", "MARTIN", "Marie", {{"ADRESSE_ID", "91"}}) + RespEssaiPersonne("2", "DUPONT", "Paul"),
         RespEssaiLien("E", "1", "1") + RespEssaiLien("E", "2", "2"), adresseMere,
         [](uint32_t eleve, uint32_t ancienne, uint32_t frere) {
             // The new name goes to a copy. Rewriting the shared record would have renamed the
             // guardian of the sibling, whom the file does not mention.
             const uint32_t nouvelle = ResponsablesDe(eleve);
             ASSERT_NE(nouvelle, ancienne);
             EXPECT_EQ(ResponsablesDe(frere), ancienne);
             const Responsables a = Fiche(ancienne), n = Fiche(nouvelle);
             EXPECT_EQ(a.R[0].Nom.Texte(), "DUPONT");
             EXPECT_EQ(a.NumeroGEP, 4242u);
             EXPECT_EQ(n.R[0].Nom.Texte(), "MARTIN");
             EXPECT_EQ(n.NumeroGEP, 0u);
             // Another person: his e-mail and phones are the file's, empty ones included.
             EXPECT_EQ(n.R[0].Email.Texte(), "");
             EXPECT_EQ(n.R[0].AutorisationEmail, 0);
             // DUPONT's 0611111111 must not pass to MARTIN: keeping a stored value when the file
             // has none holds for the same person only.
             EXPECT_EQ(n.R[0].TelPortable.Texte(), "");
             // The password and logins of his block are new; the second guardian keeps his.
             EXPECT_NE(n.R[0].MotDePasse.Texte(), a.R[0].MotDePasse.Texte());
             EXPECT_NE(n.R[0].LoginCrypte.Texte(), a.R[0].LoginCrypte.Texte());
             EXPECT_NE(n.R[0].LoginENTCrypte.Texte(), a.R[0].LoginENTCrypte.Texte());
             EXPECT_EQ(n.R[1].MotDePasse.Texte(), a.R[1].MotDePasse.Texte());
             EXPECT_EQ(n.R[1].LoginCrypte.Texte(), a.R[1].LoginCrypte.Texte());
             EXPECT_EQ(n.R[1].Nom.Texte(), "DUPONT");
         }},
        {"only a first guardian: the second block emptied, the mark set", mere, pere,
         RespEssaiPersonne("1", "DUPONT", "Marie"), RespEssaiLien("E", "1", "1"), "",
         [](uint32_t eleve, uint32_t ancienne, uint32_t) {
             // Marie is still the same person, so the record is rewritten in place even though the
             // second block is emptied. The sibling who shares it loses that guardian as well.
             EXPECT_EQ(ResponsablesDe(eleve), ancienne);
             const Responsables r = Fiche(ancienne);
             EXPECT_EQ(r.R[0].Nom.Texte(), "DUPONT");
             EXPECT_EQ(r.R[1].Nom.Texte(), "");
             EXPECT_EQ(r.R[1].TelPortable.Texte(), "");
             EXPECT_EQ(r.R[0].ResponsableUnique, 1);
         }},
        {"both guardians again: the mark stays clear", mere, pere,
         RespEssaiPersonne("1", "DUPONT", "Marie") + RespEssaiPersonne("2", "DUPONT", "Paul"),
         RespEssaiLien("E", "1", "1") + RespEssaiLien("E", "2", "2"), "",
         [](uint32_t eleve, uint32_t ancienne, uint32_t) {
             EXPECT_EQ(ResponsablesDe(eleve), ancienne);
             const Responsables r = Fiche(ancienne);
             EXPECT_EQ(r.R[1].Nom.Texte(), "DUPONT");
             EXPECT_EQ(r.R[0].ResponsableUnique, 0);
         }},
        {"second guardian moves to the first's address: his flags become 0", mere, pere,
         RespEssaiPersonne("2", "DUPONT", "Paul", {{"ADRESSE_ID", "91"}}), RespEssaiLien("E", "2", "2"), adresseMere,
         [](uint32_t eleve, uint32_t ancienne, uint32_t) {
             // Address 91 is the one stored for the first guardian. Once both live there the
             // second is no longer a recipient of his own, so both flags go from 1 to 0.
             const Responsables r = Fiche(ResponsablesDe(eleve));
             EXPECT_EQ(ResponsablesDe(eleve), ancienne);
             EXPECT_EQ(r.R[1].Ville.Texte(), "ESSAI");
             EXPECT_EQ(r.R[1].DestinataireBulletin, 0);
             EXPECT_EQ(r.R[1].DestinataireCourrier, 0);
         }},
        {"second guardian leaves the first's address: his flags become 1", mere, pereChezMere,
         RespEssaiPersonne("2", "DUPONT", "Paul", {{"ADRESSE_ID", "92"}}), RespEssaiLien("E", "2", "2"), adressePere,
         [](uint32_t eleve, uint32_t ancienne, uint32_t) {
             // The opposite move: his stored address equals the first guardian's and address 92
             // does not, so both flags go from 0 to 1.
             const Responsables r = Fiche(ResponsablesDe(eleve));
             EXPECT_EQ(ResponsablesDe(eleve), ancienne);
             EXPECT_EQ(r.R[1].Ville.Texte(), "AILLEURS");
             EXPECT_EQ(r.R[1].DestinataireBulletin, 1);
             EXPECT_EQ(r.R[1].DestinataireCourrier, 1);
         }},
        {"second guardian, no address in the file: his flags stay", mere, pereChezMere,
         RespEssaiPersonne("2", "DUPONT", "Paul", {{"TEL_PORTABLE", "0699"}}), RespEssaiLien("E", "2", "2"), "",
         [](uint32_t eleve, uint32_t ancienne, uint32_t) {
             // His stored address is still the first guardian's. Without an ADRESSE_ID the flags
             // are not worked out again, yet the rest of his block is written, as the new mobile
             // shows.
             const Responsables r = Fiche(ResponsablesDe(eleve));
             EXPECT_EQ(ResponsablesDe(eleve), ancienne);
             EXPECT_EQ(r.R[1].DestinataireBulletin, 0);
             EXPECT_EQ(r.R[1].TelPortable.Texte(), "0699");
         }},
        {"same person, file refuses SMS: the stored consent stays", mere, pere,
         RespEssaiPersonne("1", "DUPONT", "Marie", {{"TEL_PORTABLE", "0611111111"}, {"ACCEPTE_SMS", "0"}}),
         RespEssaiLien("E", "1", "1"), "",
         [](uint32_t eleve, uint32_t ancienne, uint32_t) {
             // For the same person ACCEPTE_SMS can only give a consent, not withdraw it: stored 1
             // and file 0 leave 1.
             EXPECT_EQ(ResponsablesDe(eleve), ancienne);
             EXPECT_EQ(Fiche(ancienne).R[0].AutorisationSMS, 1);
         }},
        {"another person, file refuses SMS: no consent", mere, pere,
         RespEssaiPersonne("1", "DURAND", "Marie", {{"TEL_PORTABLE", "0611111111"}, {"ACCEPTE_SMS", "0"}}),
         RespEssaiLien("E", "1", "1"), "",
         [](uint32_t eleve, uint32_t ancienne, uint32_t) {
             // The consent belonged to DUPONT, so the copy made for DURAND takes the file's 0,
             // while the old record, still used by the sibling, keeps its 1.
             ASSERT_NE(ResponsablesDe(eleve), ancienne);
             EXPECT_EQ(Fiche(ResponsablesDe(eleve)).R[0].AutorisationSMS, 0);
             EXPECT_EQ(Fiche(ancienne).R[0].AutorisationSMS, 1);
         }},
        {"same person, no consent stored, file gives it with a mobile", mere, BlocEssai{"DUPONT", "Paul", "", "", "", "", "", 0, 0},
         RespEssaiPersonne("2", "DUPONT", "Paul", {{"TEL_PORTABLE", "0622222222"}, {"ACCEPTE_SMS", "1"}}),
         RespEssaiLien("E", "2", "2"), "",
         [](uint32_t eleve, uint32_t ancienne, uint32_t) {
             // Here the stored consent is 0 and the file says 1 together with a mobile number, so
             // the consent is taken over.
             EXPECT_EQ(ResponsablesDe(eleve), ancienne);
             EXPECT_EQ(Fiche(ancienne).R[1].AutorisationSMS, 1);
             EXPECT_EQ(Fiche(ancienne).R[1].TelPortable.Texte(), "0622222222");
         }},
        {"names compared without accents or case: the same person", BlocEssai{"HELENE", "Eloise", "", "", "", "h@essai.invalid", "", 0, 1}, vide,
         RespEssaiPersonne("1", "Hélène", "ÉLOÏSE"), RespEssaiLien("E", "1", "1"), "",
         [](uint32_t eleve, uint32_t ancienne, uint32_t) {
             // Names are reduced before they are compared, so "HELENE" matches "Hélène" and
             // "Eloise" matches "ÉLOÏSE". A plain comparison would split off a new record and lose
             // the e-mail stored for her.
             EXPECT_EQ(ResponsablesDe(eleve), ancienne);
             // the file's spelling is kept
             EXPECT_EQ(win::Cp1252ToUtf8(Fiche(ancienne).R[0].Nom.Texte()), "Hélène");
             EXPECT_EQ(Fiche(ancienne).R[0].Email.Texte(), "h@essai.invalid");
         }},
    };
    // Numbers the pupils' surnames, CAS1, CAS2 and so on. All cases run in the same base, and each
    // must work on pupils and a record of its own.
    int i = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ++i;
        const uint32_t eleve = CreerEleveEssai("CAS" + std::to_string(i), "Eleve");
        const uint32_t frere = CreerEleveEssai("CAS" + std::to_string(i), "Frere");
        // The sibling shares the record but is never in the imported file, so the check can tell a
        // rewrite in place from a split.
        const uint32_t ancienne = CreerFicheEssai({eleve, frere}, c.premier, c.second, 4242);
        std::string liens = c.liens;
        // The pattern is 12 characters long: the tag of 10, the letter E and the next "<". The
        // replacement does not contain the pattern, so each turn removes one occurrence and the
        // loop ends.
        for (size_t p; (p = liens.find("<ELEVE_ID>E<")) != std::string::npos;) liens.replace(p, 12, "<ELEVE_ID>1<");
        auto base = Importer({{"1", eleve}}, c.personnes, liens, c.adresses);
        auto statut = base->TransfererLiens();
        EXPECT_EQ(statut, nullptr) << (statut ? statut->GetMessage() : "");
        EXPECT_TRUE(base->Bilan.Rejets.empty());
        c.verifier(eleve, ancienne, frere);
    }
}

// A pupil without a record: the first guardian builds one, the second a copy with both.
TEST_F(TransfertResponsablesSconet, ANewRecordCarriesBothGuardiansWithTheirAddressFlags) {
    const struct {
        const char* nom;
        std::string adresseSecond; // "91": the first's
        uint8_t drapeaux;
    } cas[] = {{"same address", "91", 0}, {"another address", "92", 1}};
    int i = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const uint32_t eleve = CreerEleveEssai("NOUVEAU" + std::to_string(++i), "Eleve");
        // The second guardian's link stands first in the file. The record must come out the same,
        // so the transfer cannot depend on the order in which the file lists the links.
        auto base = Importer({{"1", eleve}},
                             RespEssaiPersonne("1", "BLANC", "Anne",
                                               {{"LC_CIVILITE", "Mme"}, {"TEL_PORTABLE", "06.33.33.33.33"}, {"ACCEPTE_SMS", "1"},
                                                {"MEL", "anne@essai.invalid"}, {"TEL_PERSONNEL", "01-02"}, {"ADRESSE_ID", "91"}}) +
                                 RespEssaiPersonne("2", "BLANC", "Luc", {{"ACCEPTE_SMS", "1"}, {"ADRESSE_ID", c.adresseSecond}}),
                             RespEssaiLien("1", "2", "2") + RespEssaiLien("1", "1", "1"),
                             RespEssaiAdresse("91", {{"LIGNE1_ADRESSE", "5 place Ronde"}, {"CODE_POSTAL", "99100"}, {"LIBELLE_POSTAL", "ESSAI"},
                                                     {"LL_PAYS", "FRANCE"}}) +
                                 RespEssaiAdresse("92", {{"LIGNE1_ADRESSE", "Hauptstrasse 1"}, {"COMMUNE_ETRANGERE", "10115 BERLIN"},
                                                         {"CODE_POSTAL", "00000"}, {"CODE_PAYS", "109"}, {"LL_PAYS", "ALLEMAGNE"}}));
        const uint32_t paysAvant = PaysCompter();
        auto statut = base->TransfererLiens();
        EXPECT_EQ(statut, nullptr);
        const uint32_t numero = ResponsablesDe(eleve);
        ASSERT_NE(numero, 0u);
        const Responsables r = Fiche(numero);
        EXPECT_EQ(r.R[0].Nom.Texte(), "BLANC");
        EXPECT_EQ(r.R[0].Prenoms.Texte(), "Anne");
        // Guardians' phones are reduced to their digits: "06.33.33.33.33" becomes 0633333333 and
        // "01-02" becomes 0102.
        EXPECT_EQ(r.R[0].TelPortable.Texte(), "0633333333");
        EXPECT_EQ(r.R[0].TelFixe.Texte(), "0102");
        EXPECT_EQ(r.R[0].AutorisationSMS, 1);
        EXPECT_EQ(r.R[0].Email.Texte(), "anne@essai.invalid");
        EXPECT_EQ(r.R[0].DestinataireBulletin, 1);
        EXPECT_EQ(r.R[0].ResponsableUnique, 0);
        std::string civilite;
        // LireCiviliteResponsable reads the current record, so the cursor is placed first. It
        // counts the guardians from 1, whereas the array R starts at 0: guardian 1 is R[0].
        ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), numero));
        LireCiviliteResponsable(1, civilite);
        EXPECT_EQ(civilite, "Mme");
        EXPECT_EQ(r.R[1].Prenoms.Texte(), "Luc");
        // The second guardian is written into a copy as another person: the file's consent, mobile or not.
        EXPECT_EQ(r.R[1].AutorisationSMS, 1);
        EXPECT_EQ(r.R[1].DestinataireBulletin, c.drapeaux);
        EXPECT_EQ(r.R[1].DestinataireCourrier, c.drapeaux);
        if (c.drapeaux) {
            // The foreign town wins over the postal code of the same address: "10115 BERLIN" is
            // split in two, and the "00000" given in CODE_POSTAL is not stored.
            EXPECT_EQ(r.R[1].CodePostal.Texte(), "10115");
            EXPECT_EQ(r.R[1].Ville.Texte(), "BERLIN");
            ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), numero));
            std::string pays;
            LirePaysResponsable(2, pays);
            EXPECT_EQ(pays, "ALLEMAGNE");
        }
        // Found by name, or created once.
        EXPECT_NE(r.R[0].Pays, 0u);
        // When the addresses differ, two countries are used, FRANCE and ALLEMAGNE. At most one
        // more record means that at least one of them was found by name.
        EXPECT_LE(PaysCompter(), paysAvant + 1);
        // The copy carrying the first guardian alone is left for the end of the transfer to delete.
        EXPECT_EQ(base->Bilan.ResponsablesCrees, 1);
        EXPECT_EQ(base->Bilan.ResponsablesReecrits, 0);
    }
}

// A second guardian alone builds the record: his block only is written, the empty first one is no
// recipient and the record is not marked as having one guardian.
TEST_F(TransfertResponsablesSconet, ASecondGuardianAloneBuildsARecordWithHisBlockOnly) {
    const uint32_t eleve = CreerEleveEssai("SECOND", "Seul");
    auto base = Importer({{"1", eleve}}, RespEssaiPersonne("2", "ROSE", "Leo", {{"ADRESSE_ID", "92"}}), RespEssaiLien("1", "2", "2"),
                         RespEssaiAdresse("92", {{"LIGNE1_ADRESSE", "4 rue Quatre"}, {"LIBELLE_POSTAL", "ESSAI"}}));
    EXPECT_EQ(base->TransfererLiens(), nullptr);
    const Responsables r = Fiche(ResponsablesDe(eleve));
    // The first block stays empty; the second guardian is not moved up into it. Code that reads
    // R[0] must therefore cope with a record whose first guardian has no name.
    EXPECT_EQ(r.R[0].Nom.Texte(), "");
    EXPECT_EQ(r.R[0].DestinataireBulletin, 0);
    EXPECT_EQ(r.R[0].ResponsableUnique, 0);
    EXPECT_EQ(r.R[1].Nom.Texte(), "ROSE");
    EXPECT_EQ(r.R[1].Adresse1.Texte(), "4 rue Quatre");
    // With no first guardian's address to share, he receives everything himself, so both flags are
    // set.
    EXPECT_EQ(r.R[1].DestinataireBulletin, 1);
    EXPECT_EQ(r.R[1].DestinataireCourrier, 1);
}

// The profession is the record the profession transfer linked; the civility the label's, else the kinship's.
TEST_F(TransfertResponsablesSconet, ProfessionAndCivilityComeFromTheLinkedRecords) {
    ASSERT_TRUE(CreerEnumeration("CHEF ENTR", 0));
    const uint32_t chef = StockageNumeroRecordCourant(UniteEnumerations().Table());
    const uint32_t eleve = CreerEleveEssai("METIER", "Eleve");
    const uint32_t fiche = CreerFicheEssai({eleve}, {"GRIS", "Lou"}, {"GRIS", "Max"});
    // The file gives no profession for this guardian, so one is stored beforehand to see whether
    // it survives the import.
    Responsables image = Fiche(fiche);
    image.R[1].CategorieSociale = chef;
    ASSERT_TRUE(ModifierResponsables(image));
    const std::string nomenclatures =
        "<LIENS_PARENTE><LIEN_PARENTE CODE_PARENTE=\"2\"/><LIEN_PARENTE CODE_PARENTE=\"1\"/></LIENS_PARENTE>\n"
        "<PROFESSIONS><PROFESSION CODE_PROFESSION=\"23\"><LIBELLE_COURT>CHEF ENTR</LIBELLE_COURT></PROFESSION></PROFESSIONS>\n";
    auto base = Importer({{"1", eleve}},
                         RespEssaiPersonne("1", "GRIS", "Lou", {{"CODE_PROFESSION", "23"}}) +
                             RespEssaiPersonne("2", "GRIS", "Max", {{"LC_CIVILITE", "Dr"}}),
                         RespEssaiLien("1", "1", "1", "2") + RespEssaiLien("1", "2", "2", "1"), "", nomenclatures);
    // Does by hand what the transfer of the professions would: the article whose code is "23"
    // receives the record number. It has to happen before TransfererLiens, which copies that
    // number into the guardian's block.
    base->Lier(TArticleDbSconetBEENomencProfession::Classe(), 1, "23", chef);
    EXPECT_EQ(base->TransfererLiens(), nullptr);
    ASSERT_EQ(ResponsablesDe(eleve), fiche);
    const Responsables r = Fiche(fiche);
    EXPECT_EQ(r.R[0].CategorieSociale, chef);
    // none in the file: the stored one stays for the same person
    EXPECT_EQ(r.R[1].CategorieSociale, chef);
    std::string civilite;
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), fiche));
    LireCiviliteResponsable(1, civilite);
    // Lou has no civility label, so her kinship code 2 decides. Max has the label "Dr", which wins
    // over his kinship code 1.
    EXPECT_EQ(civilite, TraduireCle("TvlCiviliteMme"));
    LireCiviliteResponsable(2, civilite);
    EXPECT_EQ(civilite, "Dr");
}

TEST_F(TransfertResponsablesSconet, SiblingsShareTheirRecordWhileTheSamePersonsComeBack) {
    const uint32_t a = CreerEleveEssai("FRATRIE", "Aine"), b = CreerEleveEssai("FRATRIE", "Cadet");
    const uint32_t fiche = CreerFicheEssai({a, b}, {"ROUX", "Ida", "2 rue Vive", "99100", "ESSAI", "", "", 0, 0}, {"ROUX", "Jean"});
    const std::string personnes = RespEssaiPersonne("1", "ROUX", "Ida", {{"ADRESSE_ID", "91"}, {"MEL", "ida@essai.invalid"}}) +
                                  RespEssaiPersonne("2", "ROUX", "Jean");
    const std::string adresse = RespEssaiAdresse("91", {{"LIGNE1_ADRESSE", "3 rue Neuve"}, {"CODE_POSTAL", "99100"}, {"LIBELLE_POSTAL", "ESSAI"}});
    // Four links lead to the one shared record, two for each pupil. As the persons are still the
    // same, none of them may split it.
    auto base = Importer({{"1", a}, {"2", b}}, personnes,
                         RespEssaiLien("1", "1", "1") + RespEssaiLien("2", "1", "1") + RespEssaiLien("1", "2", "2") + RespEssaiLien("2", "2", "2"),
                         adresse);
    EXPECT_EQ(base->TransfererLiens(), nullptr);
    EXPECT_EQ(ResponsablesDe(a), fiche);
    EXPECT_EQ(ResponsablesDe(b), fiche);
    const Responsables r = Fiche(fiche);
    EXPECT_EQ(r.R[0].Adresse1.Texte(), "3 rue Neuve");
    EXPECT_EQ(r.R[0].Email.Texte(), "ida@essai.invalid");
    EXPECT_EQ(r.R[1].Nom.Texte(), "ROUX");
    // the second guardian's own address did not change: his flags are left as they were
    EXPECT_EQ(r.R[1].DestinataireBulletin, 0);
    EXPECT_EQ(base->Bilan.ResponsablesCrees, 0);
    // The counter is about records, not links: the first change counts once, and the sibling's
    // links then find the record already as the file wants it.
    EXPECT_EQ(base->Bilan.ResponsablesReecrits, 1);
}

// ---- contacts

TEST_F(TransfertResponsablesSconet, ContactsBecomePhonesOneToThreeAndTheFourthIsReported) {
    const uint32_t eleve = CreerEleveEssai("CONTACTS", "Eleve");
    std::string personnes, liens;
    // The home number takes TEL_PERSONNEL, or the mobile when there is none. The office number
    // takes TEL_PROFESSIONNEL, or else the mobile if it is not used yet. Contact 13 has all three,
    // so his mobile 06 is dropped. Contacts lose only their spaces: "01.02" keeps its dot, unlike
    // a guardian's number.
    const struct {
        const char* id;
        std::vector<std::pair<std::string, std::string>> tel;
    } contacts[] = {
        {"11", {{"TEL_PORTABLE", "06 44 44 44 44"}}},                                       // mobile only
        {"12", {{"TEL_PERSONNEL", "01 02 03"}, {"TEL_PORTABLE", "06"}}},                   // home, then mobile
        {"13", {{"TEL_PERSONNEL", "01.02"}, {"TEL_PORTABLE", "06"}, {"TEL_PROFESSIONNEL", "09 09"}}}, // dots stay
        {"14", {{"TEL_PORTABLE", "07"}}},
    };
    for (const auto& c : contacts) {
        personnes += RespEssaiPersonne(c.id, std::string("C") + c.id, "Prenom", c.tel);
        liens += RespEssaiLien("1", c.id, "0");
    }
    auto base = Importer({{"1", eleve}}, personnes, liens);
    // The dropped one alone is a failure, summed up by the walk.
    auto statut = base->TransfererLiens();
    ASSERT_NE(statut, nullptr);
    EXPECT_TRUE(statut->EstAvertissement());
    EXPECT_EQ(Contacts(eleve), (std::vector<std::string>{"1:C11 Prenom/0644444444/", "2:C12 Prenom/010203/06",
                                                         "3:C13 Prenom/01.02/0909"}));
    // The fourth contact is reported but not counted.
    EXPECT_EQ(base->Bilan.TelephonesContacts, 3);
    // The pupil is named as in the file, E1 P1, and not by his record in the base, CONTACTS Eleve.
    // The person reading the report looks for him in the file.
    EXPECT_EQ(base->Rejets(),
              (std::vector<std::string>{"Contact C14 Prenom de l'élève E1 P1 non importé : l'élève a déjà trois contacts."}));
    EXPECT_EQ(base->Bilan.Rejets[0].Fichier, "Responsables.xml");
    // The written contacts are linked to their phone, the dropped one to nothing.
    TTable* t = base->TableDeClasse(TArticleDbSconetBEERespResponsableEleveTVL::Classe());
    // Counts the staging links that received a record number. Three of the four are expected; the
    // dropped contact must stay at 0, or it would pass for a transferred one.
    int lies = 0;
    for (uint32_t p = 1;; ++p) {
        const uint32_t n = t->NumeroEnPosition(p, 0);
        if (n == kIndiceArticleNul) break;
        TArticle* a = t->ArticleDeNumero(n, true);
        if (a->GetCardinal(TArticleDbXML::kNumeroArticleTableQa)) ++lies;
        a->Relacher();
    }
    EXPECT_EQ(lies, 3);
}

TEST_F(TransfertResponsablesSconet, ContactsAreRebuiltFromOneInPlaceAndThoseTheFileDropsGo) {
    const uint32_t eleve = CreerEleveEssai("REFAIT", "Eleve");
    const uint32_t garde = CreerEleveEssai("GARDE", "Eleve"); // not in the file: its contacts stay
    ASSERT_TRUE(CreerTelephoneEleve(eleve, 1, "ANCIEN Un", "01", ""));
    ASSERT_TRUE(CreerTelephoneEleve(eleve, 2, "ANCIEN Deux", "02", ""));
    ASSERT_TRUE(CreerTelephoneEleve(eleve, 3, "ANCIEN Trois", "03", ""));
    ASSERT_TRUE(CreerTelephoneEleve(garde, 1, "GARDE Un", "04", ""));
    // Three contacts are stored and the file has one. Number 1 is overwritten with it, and 2 and 3
    // are removed, so nothing old remains after the new list.
    auto base = Importer({{"1", eleve}}, RespEssaiPersonne("11", "NEUF", "Un", {{"TEL_PERSONNEL", "05"}}), RespEssaiLien("1", "11", "0"));
    EXPECT_EQ(base->TransfererLiens(), nullptr);
    EXPECT_EQ(Contacts(eleve), (std::vector<std::string>{"1:NEUF Un/05/"}));
    EXPECT_EQ(Contacts(garde), (std::vector<std::string>{"1:GARDE Un/04/"}));

    // Updates off: the pupil's contacts are kept and a new one follows them.
    auto suite = Importer({{"1", eleve}}, RespEssaiPersonne("12", "AUTRE", "Deux", {{"TEL_PERSONNEL", "06"}}), RespEssaiLien("1", "12", "0"), "",
                          "", false);
    EXPECT_EQ(suite->TransfererLiens(), nullptr);
    // "NEUF Un" is not in this second file and yet keeps number 1; the new contact takes the next
    // free number, 2.
    EXPECT_EQ(Contacts(eleve), (std::vector<std::string>{"1:NEUF Un/05/", "2:AUTRE Deux/06/"}));
}

// ---- refusals

TEST_F(TransfertResponsablesSconet, ARefusedLinkWritesNothingAndIsNamedInTheReport) {
    const uint32_t eleve = CreerEleveEssai("REFUS", "Eleve");
    // The stored e-mail is empty and the file offers one for the same person, so a refused link
    // that was applied all the same would leave a visible trace.
    const uint32_t fiche = CreerFicheEssai({eleve}, {"NOIR", "Eve"}, {});
    // A picture of the base's files. Comparing it afterwards catches any write, including one to a
    // table this test does not look at.
    const auto avant = FichiersBase();
    auto base = Importer({{"1", eleve}, {"2", 0}},
                         RespEssaiPersonne("1", "NOIR", "Eve", {{"MEL", "eve@essai.invalid"}}),
                         RespEssaiLien("2", "1", "1") +      // pupil not transferred
                             RespEssaiLien("9", "1", "1") +  // pupil absent from the file
                             RespEssaiLien("1", "1", "3") +  // unknown code
                             RespEssaiLien("1", "8", "1"));  // person absent from the file
    auto statut = base->TransfererLiens();
    // Hidden warnings, summed up by the walk.
    ASSERT_NE(statut, nullptr);
    EXPECT_TRUE(statut->EstAvertissement());
    std::vector<std::string> rejets = base->Rejets();
    // The order of the walk is not what is tested. Sorting goes by bytes, capitals before small
    // letters, which is why "Responsable NOIR" comes before "Responsable de" in the expected list.
    std::sort(rejets.begin(), rejets.end());
    // Each text names only what could be found: without the pupil's article there is no pupil's
    // name, and without the person's article no guardian's name.
    EXPECT_EQ(rejets, (std::vector<std::string>{
                          "Responsable NOIR Eve de l'élève E1 P1 non importé : le code de responsable légal « 3 » est inconnu.",
                          "Responsable NOIR Eve de l'élève E2 P2 non importé : l'élève n'a pas été importé dans la base.",
                          "Responsable NOIR Eve non importé : son élève n'est pas dans le fichier des élèves.",
                          "Responsable de l'élève E1 P1 non importé : la personne n'est pas dans le fichier des responsables.",
                      }));
    EXPECT_EQ(Fiche(fiche).R[0].Email.Texte(), "");
    EXPECT_EQ(FichiersBase(), avant);

    // Marked as having one guardian while two are named: a record no link reaches keeps its second
    // guardian, only the mark goes.
    const uint32_t autre = CreerEleveEssai("AUTRE", "Eleve");
    // The creation leaves the mark clear, so it is set afterwards through an image of the record.
    // This gives the contradiction wanted: marked as having one guardian, with two named.
    const uint32_t marquee = CreerFicheEssai({autre}, {"GRIS", "Eve"}, {"GRIS", "Max"});
    Responsables image = Fiche(marquee);
    image.R[0].ResponsableUnique = 1;
    ASSERT_TRUE(ModifierResponsables(image));
    // Only the first pupil is in this import, so no link leads to the marked record.
    // TransfererLiens must correct it all the same.
    auto suite = Importer({{"1", eleve}}, RespEssaiPersonne("1", "NOIR", "Eve"), RespEssaiLien("1", "1", "1"));
    EXPECT_EQ(suite->TransfererLiens(), nullptr);
    EXPECT_EQ(Fiche(marquee).R[1].Nom.Texte(), "GRIS");
    EXPECT_EQ(Fiche(marquee).R[0].ResponsableUnique, 0);
}

// ---- the second import

TEST_F(TransfertResponsablesSconet, ASecondImportOfTheSameFilesWritesNothing) {
    const uint32_t a = CreerEleveEssai("DEUXIEME", "Aine"), b = CreerEleveEssai("DEUXIEME", "Cadet");
    const uint32_t seul = CreerEleveEssai("SEUL", "Eleve"), ancien = CreerEleveEssai("ANCIEN", "Eleve");
    CreerFicheEssai({ancien}, {"VERT", "Ana", "", "", "", "", "", 1, 0}, {"VERT", "Bob"});
    const std::string personnes =
        // a name longer than the block: compared as the block holds it
        RespEssaiPersonne("1", "DE LA ROCHE-AUX-MOINES-SUR-LOIR", "Marie-Christine-Bernadette",
                          {{"LC_CIVILITE", "Mme"}, {"TEL_PORTABLE", "06 55 55 55 55"}, {"ACCEPTE_SMS", "1"}, {"MEL", "m@essai.invalid"},
                           {"ADRESSE_ID", "91"}}) +
        RespEssaiPersonne("2", "DE LA ROCHE", "Pierre", {{"ADRESSE_ID", "92"}, {"TEL_PROFESSIONNEL", "01 99"}}) +
        RespEssaiPersonne("3", "SEULE", "Mere", {{"ADRESSE_ID", "92"}}) + RespEssaiPersonne("4", "VERT", "Ana", {{"ACCEPTE_SMS", "0"}}) +
        RespEssaiPersonne("11", "ONCLE", "Jo", {{"TEL_PORTABLE", "07 11"}}) + RespEssaiPersonne("12", "TANTE", "Lu", {{"TEL_PERSONNEL", "01"}});
    // Pupils 1 and 2 share guardians 1 and 2, while 3 and 4 have a first guardian only. Pupil 1
    // has contacts 11 and 12, pupil 2 has contact 11 again: three phone records for two persons.
    const std::string liens = RespEssaiLien("1", "1", "1") + RespEssaiLien("2", "1", "1") + RespEssaiLien("1", "2", "2") +
                              RespEssaiLien("2", "2", "2") + RespEssaiLien("3", "3", "1") + RespEssaiLien("4", "4", "1") +
                              RespEssaiLien("1", "11", "0") + RespEssaiLien("1", "12", "0") + RespEssaiLien("2", "11", "0");
    const std::string adresses =
        RespEssaiAdresse("91", {{"LIGNE1_ADRESSE", "1 quai Bas"}, {"CODE_POSTAL", "99100"}, {"LIBELLE_POSTAL", "ESSAI"}, {"LL_PAYS", "NOUVEAU PAYS"},
                                {"CODE_PAYS", "999"}}) +
        RespEssaiAdresse("92", {{"LIGNE1_ADRESSE", "2 quai Haut"}, {"COMMUNE_ETRANGERE", "1200 GENEVE"}, {"LL_PAYS", "SUISSE"}});
    const std::map<std::string, uint32_t> eleves{{"1", a}, {"2", b}, {"3", seul}, {"4", ancien}};
    {
        auto premiere = Importer(eleves, personnes, liens, adresses);
        EXPECT_EQ(premiere->TransfererLiens(), nullptr);
        EXPECT_TRUE(premiere->Bilan.Rejets.empty());
        EXPECT_EQ(premiere->Bilan.TelephonesContacts, 3);
        // What the end of the transfer does after every table.
        SupprimerResponsablesInutilises();
        // This clean-up belongs to the first import. Without it the base would still hold unused
        // copies and separate identical records, and the picture taken below would not be the
        // state a second import really starts from.
        ResponsablesEffacerMarquesUnResponsable();
        FusionnerResponsablesIdentiques();
    }
    // Neither pupil had a record before, and both have the same two guardians. After the merge
    // they must share one number.
    EXPECT_EQ(ResponsablesDe(a), ResponsablesDe(b));
    EXPECT_EQ(Fiche(ResponsablesDe(seul)).R[0].ResponsableUnique, 1);
    // The file names only Ana for this pupil, so Bob's block is emptied. Her stored SMS consent
    // stays, although the file says 0, because she is the same person.
    EXPECT_EQ(Fiche(ResponsablesDe(ancien)).R[1].Nom.Texte(), "");
    EXPECT_EQ(Fiche(ResponsablesDe(ancien)).R[0].AutorisationSMS, 1);
    const auto avant = FichiersBase();
    // The first import had to store "NOUVEAU PAYS" and the civility. A second search that missed
    // them would show here as a higher count.
    const uint32_t pays = PaysCompter(), civilites = CivilitesCompter();

    auto seconde = Importer(eleves, personnes, liens, adresses);
    EXPECT_EQ(seconde->TransfererLiens(), nullptr);
    // Nothing may be written, not even equal values. The name longer than its block is the hard
    // case: compared uncut, it would look like another person at each import and split off a new
    // record.
    EXPECT_EQ(FichiersBase(), avant);
    EXPECT_EQ(seconde->Bilan.ResponsablesCrees, 0);
    EXPECT_EQ(seconde->Bilan.ResponsablesReecrits, 0);
    // This counter differs from the two above: it counts the contacts handled, so it reaches 3
    // again although their records were already right.
    EXPECT_EQ(seconde->Bilan.TelephonesContacts, 3);
    EXPECT_EQ(PaysCompter(), pays);
    EXPECT_EQ(CivilitesCompter(), civilites);

    // The pupil transfer may have deleted the contacts: they come back with the same numbers.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), a));
    while (ChercherTelephoneEleve(1) || ChercherTelephoneEleve(2)) TelephoneSupprimer();
    // Pupil 1 has lost his contacts and pupil 2 still has his. The import must rebuild the first
    // list with the same numbers, 1 and 2, and leave the other as it is.
    auto troisieme = Importer(eleves, personnes, liens, adresses);
    EXPECT_EQ(troisieme->TransfererLiens(), nullptr);
    EXPECT_EQ(Contacts(a), (std::vector<std::string>{"1:ONCLE Jo/0711/", "2:TANTE Lu/01/"}));
    EXPECT_EQ(Contacts(b), (std::vector<std::string>{"1:ONCLE Jo/0711/"}));
}

// With the pupil transfer before it, as the import runs them: the pupils created, then found again.
TEST_F(TransfertResponsablesSconet, WithThePupilTransferASecondImportWritesNothingEither) {
    // Registered before the first base is constructed, because the constructor creates the tables
    // and the substitutions are applied at that moment. The other tests leave this out and link
    // their pupils with Lier.
    InitialiserTransfertElevesSconet();
    const std::string eleves = RespEssaiXml(
        "BEE_ELEVES", "<ELEVES>\n"
                      "<ELEVE ELEVE_ID=\"1\" NOM=\"LIEN\" PRENOM=\"Aine\" DATE_NAISS=\"02/03/2013\"><ID_NATIONAL>099000077AA</ID_NATIONAL></ELEVE>\n"
                      "<ELEVE ELEVE_ID=\"2\" NOM=\"LIEN\" PRENOM=\"Cadet\" DATE_NAISS=\"04/05/2015\"><ID_NATIONAL>099000078AA</ID_NATIONAL></ELEVE>\n"
                      "</ELEVES>\n");
    const std::string responsables = RespEssaiXml(
        "BEE_RESPONSABLES",
        "<PERSONNES>\n" + RespEssaiPersonne("1", "LIEN", "Mere", {{"TEL_PORTABLE", "06 01"}, {"ACCEPTE_SMS", "1"}, {"ADRESSE_ID", "91"}}) +
            RespEssaiPersonne("2", "LIEN", "Pere", {{"ADRESSE_ID", "92"}}) + RespEssaiPersonne("3", "VOISIN", "Paul", {{"TEL_PERSONNEL", "01 02"}}) +
            "</PERSONNES>\n<RESPONSABLES>\n" + RespEssaiLien("1", "1", "1") + RespEssaiLien("1", "2", "2") + RespEssaiLien("2", "1", "1") +
            RespEssaiLien("2", "2", "2") + RespEssaiLien("1", "3", "0") + RespEssaiLien("2", "3", "0") + "</RESPONSABLES>\n<ADRESSES>\n" +
            RespEssaiAdresse("91", {{"LIGNE1_ADRESSE", "1 rue Une"}, {"CODE_POSTAL", "99100"}, {"LIBELLE_POSTAL", "ESSAI"}}) +
            RespEssaiAdresse("92", {{"LIGNE1_ADRESSE", "2 rue Deux"}, {"CODE_POSTAL", "99200"}, {"LIBELLE_POSTAL", "AUTRE"}}) + "</ADRESSES>\n");
    // One complete import on a base object of its own, so the second run inherits nothing from the
    // staging tables of the first. The pupils' correspondences are created before the base and
    // freed at the end of each run. The report is returned as a copy, as the base goes with the
    // call.
    auto importer = [&] {
        CreerCorrespondancesEleves();
        TBaseRespSconetEssai base;
        // every transfer class in place, the pupils' with the links'
        base.Choisir("BEE_ELEVES", Ecrire("Eleves.xml", eleves));
        base.Choisir("BEE_RESPONSABLES", Ecrire("Responsables.xml", responsables));
        bool abandon = false;
        std::unique_ptr<TErreurStatut> lu(base.LireFichiers(abandon));
        EXPECT_EQ(lu, nullptr);
        auto* t = dynamic_cast<TTableDbXMLSconet*>(base.TableDeClasse(TArticleDbSconetBEEEleveEleve::Classe()));
        EXPECT_NE(t, nullptr);
        // The expectation above does not stop the lambda, so the pointer is tested before it is
        // used.
        if (t) {
            if (TErreurStatut* s = t->AvantTransfert(base)) base.SignalerEtLiberer(s);
            // The pupils go first: their transfer gives each pupil article its record number, and
            // the links' transfer refuses a link whose pupil has none.
            delete t->Transferer(base);
        }
        EXPECT_EQ(base.TransfererLiens(), nullptr);
        EXPECT_TRUE(base.Bilan.Rejets.empty());
        SupprimerResponsablesInutilises();
        ResponsablesEffacerMarquesUnResponsable();
        FusionnerResponsablesIdentiques();
        LibererCorrespondancesEleves();
        return base.Bilan;
    };
    const TBilanImport premier = importer();
    EXPECT_EQ(premier.ElevesCrees.size(), 2u);
    // One neighbour is the contact of both pupils, and phones belong to a pupil, so he counts
    // twice.
    EXPECT_EQ(premier.TelephonesContacts, 2);
    // Stops the test when the count is wrong, because the next line reads both elements.
    ASSERT_EQ(premier.ElevesCrees.size(), 2u);
    const uint32_t a = premier.ElevesCrees[0], b = premier.ElevesCrees[1];
    EXPECT_EQ(ResponsablesDe(a), ResponsablesDe(b));
    EXPECT_EQ(Fiche(ResponsablesDe(a)).R[1].Prenoms.Texte(), "Pere");
    EXPECT_EQ(Contacts(b), (std::vector<std::string>{"1:VOISIN Paul/0102/"}));
    const auto avant = FichiersBase();

    const TBilanImport second = importer();
    // The pupils must be recognised as those of the first run. Creating them again would also give
    // them new guardians records and contacts, and the files would no longer match the picture.
    EXPECT_EQ(second.ElevesCrees.size(), 0u);
    EXPECT_EQ(second.ResponsablesCrees, 0);
    EXPECT_EQ(second.ResponsablesReecrits, 0);
    EXPECT_EQ(FichiersBase(), avant);
}

} // namespace
} // namespace tvl
