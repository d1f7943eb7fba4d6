// The kinds and fields that fill the catalogue, in their declaration order. Every field is a string
// column; within a kind and a direction the declared positions run 1, 2, 3... in the order of the
// rows, skipping the fields that do not exist for that direction, one slot per kind.
#include <span>

#include "imports/texte/LignesImport.h"
#include "imports/texte/ListeDonneesImportExport.h"

namespace tvl {

namespace {

// Turns constant tables into the kinds and fields of the catalogue. One table lists the kinds, and
// each of its rows views a table of field rows. DeclarerDonnees walks both levels: it adds a kind,
// then declares that kind's fields on it, giving every field the next column of the directions it
// exists for. The tables are never written, so the only changing state is the catalogue passed in
// and two column counters restarted for each kind. After the walk, the completed catalogue goes to
// AttacherRangementsImport and the professors' password field is found by name and marked secret.
constexpr uint8_t kChampsCatImport = 1;
// The two flags are separate bits, so a row can hold both: 1 | 2 gives 3, and testing 3 against
// either flag succeeds. They are not interchangeable with kSensImport and kSensExport, which are 0
// and 1 and serve as the direction arguments and array indexes of the catalogue. Used as a mask,
// kSensImport would match nothing and kSensExport would select the import bit. A further flag
// would have to be the next power of two, 4, because 3 already means both directions.
constexpr uint8_t kChampsCatExport = 2;

// One field as written in the tables, before it becomes a TChampImportExport. It is a plain
// aggregate: the rows fill the members by position, so reordering or inserting members here means
// changing every row. Several neighbours share a type (the three strings, the two masks), and a
// swap between them would still compile. A row holds no column position, because DeclarerDonnees
// works that out from the row's rank among its neighbours. Moving a row therefore changes the
// default columns of the rows around it.
struct TChampsCatLigne {
    // Unique within its kind only: numbering starts again in the next table, so a field is
    // identified by its kind and this number together. The numbers have gaps and do not follow the
    // row order, and they must not be read as column positions. In kChampsCatAbsencesRepas the row
    // with ident 6 comes fifth and gets export column 5, while the row with ident 5 comes after it
    // and gets column 6. A new field needs a number its table does not use yet, wherever its row
    // is inserted.
    int32_t ident;
    // The key for ChampParNom, which compares exactly, so letter case and spelling count and a
    // renamed row is no longer found under its former name. DeclarerDonnees itself relies on this
    // for "ColProfMotDePasseInternet". Names differ within a kind but recur between kinds: "Ident"
    // opens several tables, and "ColEleveNom" stands in both the ELEVE and GROUPEELEVE tables. A
    // name therefore means something only together with the kind it is looked up in.
    const char* nom;
    // A translation key, not text to display. This generic form can be shared by several kinds:
    // "TvlImportExportAdresse1Std" labels the first address line of professors, pupils,
    // responsables, companies and staff alike. Changing the translation behind such a key changes
    // the label in all of those kinds, so a wording meant for one kind needs a key of its own.
    const char* cleLibelleStd;
    // The specific counterpart of the key above, for places where the generic label would not say
    // whose data it is: "TvlImportExportAdresse1Std" is paired with "TvlImportExportAdresse1Eleve"
    // in the pupils' table and with "TvlImportExportAdresse1Resp" in the responsables' table. When
    // one wording serves both uses, the row repeats the same key, as "TvlImportExportCodeMatiere"
    // does. It is not left null or empty in that case, because both strings are passed on as they
    // stand.
    const char* cleLibelle;
    // A mask of kChampsCatImport and kChampsCatExport that decides which declaration function the
    // row goes to, and so which column counters it advances. It has to hold at least one bit: with
    // 0 the row would match no branch, and no field would be declared. It also stays within what
    // the kind allows. The kinds closed to import have only export rows, and GROUPEELEVE, which is
    // closed to export, has only import rows.
    uint8_t sens;        // directions the field exists for
    // Uses the same bits as the mask above and is a subset of it in all the rows: a field is
    // mandatory only in a direction where it exists. The two directions are independent. In the
    // Services table "ColServiceMatiere" is mandatory for import alone, "ColServiceEleve" for
    // export alone, and "ColServiceProfesseur" for both. In a row that exists for one direction,
    // only that direction's bit reaches the declaration, so the other one would have no effect.
    uint8_t obligatoire; // directions it is mandatory for
    // Column width, passed on for rows that exist for export, either alone or together with
    // import. DeclarerChampImport has no width parameter, so this value is dropped for import-only
    // rows. That is why the GROUPEELEVE rows and the last four rows of MAITRESDESTAGE carry 0. If
    // such a row were opened to export, it would need a real width at the same time, because its 0
    // would then be handed over. Export rows range from 1, as for "ColEleveSexe", to 256 in
    // CahierDeTextes.
    int32_t largeur;
    // Stands last with a default so that the many rows without sub-fields can simply stop at the
    // width. Only the first twelve rows of NOTES spell out true; its last five, starting at
    // "ColNoteNomEleve", leave it out and get false. A member added after this one needs a default
    // too if the existing rows are to keep their present values. The flag is passed unchanged as
    // the avecSousChamps argument of whichever declaration function the row reaches.
    bool sousChamps = false; // declared with a sub-field list, which stays empty
};

// One kind as written in the tables: its identity, the directions it is open to, and a view of its
// field rows. It is filled by position like the field rows, and it owns nothing, neither the
// strings, which are literals, nor the rows. Here the directions are two booleans rather than a
// mask, because AjouterDonnee takes them as two separate arguments. They describe the kind as a
// whole and do not narrow its fields, each of which carries its own mask.
struct TChampsCatGenre {
    // Passed to AjouterDonnee and later used to find the kind, as DeclarerDonnees does with 1 for
    // PROFESSEUR. The values 0 to 20 each occur once, and 0 is an ordinary ident (MATIERE), so it
    // cannot stand for "no kind". Since saved formats name their sections by this number,
    // renumbering a kind would leave its section in existing files under the former number. A new
    // kind should take an unused number, not one chosen to match its place in the list.
    int32_t ident;
    // Handed over exactly as spelled, and the spellings are not uniform: "Services" and
    // "CahierDeTextes" are in mixed case, "ORIENTATIONs" ends in a small letter, and "ABSENCES
    // REPAS" contains a space. Code that compares or builds on this name must not assume capitals
    // or a single word. Nothing in DeclarerDonnees looks a kind up by name; it uses the ident for
    // that.
    const char* nom;
    // A kind has one translation key where a field has two, so the same label serves wherever the
    // kind is named, including the combo filled by RemplirListeDonnees. Keys are not exclusive to
    // kinds: "TvlImportExportClasse" labels the CLASSE kind here and also the "ColServiceEleve"
    // field of Services, so changing its translation affects both.
    const char* cleLibelle;
    // Whether the kind is offered for import. It should agree with the field rows: a kind set to
    // true here with only export rows would appear among the import choices without a single field
    // to place. The two booleans sit side by side and are passed in the same order, so reversing
    // them in a row would compile without a word. GROUPEELEVE, with true then false, is the only
    // kind offered for import alone.
    bool import;
    // The trailing underscore is needed because export is a reserved word in C++, while import can
    // still be used as an ordinary identifier. Ten kinds are open to both directions, ten to
    // export alone (NOTES, ABSENCES and RETARDS among them) and one to import alone, so code
    // working on the export side meets twenty of the twenty-one kinds.
    bool export_;
    // A view of the kind's field table, not a copy. Naming the array in the row is enough: the
    // span takes its length from the array, so adding or removing a field row needs no count to be
    // updated. The view stays valid because the arrays are constants at namespace scope and live
    // as long as the program. For the same reason, a row must not be pointed at an array local to
    // a function.
    std::span<const TChampsCatLigne> champs;
};

// MATIERE: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatMatiere[] = {
    {1, "ColMatiereCode", "TvlImportExportCodeMatiere", "TvlImportExportCodeMatiere", kChampsCatImport | kChampsCatExport, kChampsCatImport, 17},
    {2, "ColMatiereLibelle", "TvlImportExportLibelleStd", "TvlImportExportLibelleMatiere", kChampsCatImport | kChampsCatExport, kChampsCatImport, 31},
    {3, "ColMatiereLibelleLong", "TvlImportExportLibelleLongMatiereStd", "TvlImportExportLibelleLongMatiere", kChampsCatImport | kChampsCatExport, 0, 66},
    {4, "ColMatiereEquivalence", "TvlImportExportEquivalenceMatiereStd", "TvlImportExportEquivalenceMatiere", kChampsCatImport | kChampsCatExport, 0, 31},
};

// PROFESSEUR: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatProfesseur[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentProfesseur", kChampsCatImport | kChampsCatExport, 0, 4},
    {2, "ColProfCiv", "TvlImportExportCiviliteStd", "TvlImportExportCiviliteProfesseur", kChampsCatImport | kChampsCatExport, 0, 21},
    {3, "ColProfNom", "TvlImportExportNomProfesseur", "TvlImportExportNomProfesseur", kChampsCatImport | kChampsCatExport, kChampsCatImport, 31},
    {4, "ColProfPrenom", "TvlImportExportPrenomStd", "TvlImportExportPrenomProfesseur", kChampsCatImport | kChampsCatExport, kChampsCatImport, 17},
    {5, "ColProfEMail", "TvlImportExportEMailStd", "TvlImportExportEMailProfesseur", kChampsCatImport | kChampsCatExport, 0, 51},
    {7, "ColProfMotDePasseInternet", "TvlImportExportMotDePasseStd", "TvlImportExportMotDePasseProfesseur", kChampsCatImport | kChampsCatExport, 0, 13},
    {8, "ColProfAdresse1", "TvlImportExportAdresse1Std", "TvlImportExportAdresseProfesseur1", kChampsCatImport | kChampsCatExport, 0, 33},
    {9, "ColProfAdresse2", "TvlImportExportAdresse2Std", "TvlImportExportAdresseProfesseur2", kChampsCatImport | kChampsCatExport, 0, 33},
    {10, "ColProfAdresse3", "TvlImportExportAdresse3Std", "TvlImportExportAdresseProfesseur3", kChampsCatImport | kChampsCatExport, 0, 33},
    {11, "ColProfAdresse4", "TvlImportExportAdresse4Std", "TvlImportExportAdresseProfesseur4", kChampsCatImport | kChampsCatExport, 0, 33},
    {12, "ColProfVille", "TvlImportExportVilleProfesseur", "TvlImportExportVilleProfesseur", kChampsCatImport | kChampsCatExport, 0, 31},
    {13, "ColProfCodePostal", "TvlImportExportCodePostalStd", "TvlImportExportCodePostalProfesseur", kChampsCatImport | kChampsCatExport, 0, 11},
    {14, "ColProfNumTelFixe", "TvlImportExportFixe", "TvlImportExportTelFixeProfesseur", kChampsCatImport | kChampsCatExport, 0, 21},
    {15, "ColProfNumTelPort", "TvlImportExportPortable", "TvlImportExportTelPortProfesseur", kChampsCatImport | kChampsCatExport, 0, 21},
    {16, "ColProfNUMEN", "TvlImportExportNUMENProfesseur", "TvlImportExportNUMENProfesseur", kChampsCatImport | kChampsCatExport, 0, 17},
    {18, "ColProfDiscipline", "TvlImportExportDisciplineProfesseur", "TvlImportExportDisciplineProfesseur", kChampsCatImport | kChampsCatExport, 0, 16},
};

// CLASSE: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatClasse[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentClasse", kChampsCatImport | kChampsCatExport, 0, 5},
    {2, "ColClasseNom", "TvlImportExportNomClasse", "TvlImportExportNomClasse", kChampsCatImport | kChampsCatExport, kChampsCatImport, 31},
    {3, "ColClasseEffectif", "TvlImportExportEffectifClasse", "TvlImportExportEffectifClasse", kChampsCatImport | kChampsCatExport, 0, 5},
    {4, "ColClasseNiveau", "TvlImportExportNiveauClasse", "TvlImportExportNiveauClasse", kChampsCatImport | kChampsCatExport, 0, 11},
    {5, "ColClasseNotation", "TvlImportExportNotationClasse", "TvlImportExportNotationClasse", kChampsCatImport | kChampsCatExport, 0, 14},
    {6, "ColClasseProfPrincipal", "TvlImportExportPP1ClasseStd", "TvlImportExportPP1Classe", kChampsCatImport | kChampsCatExport, 0, 31},
    {7, "ColClasseProfPrincipal2", "TvlImportExportPP2ClasseStd", "TvlImportExportPP2Classe", kChampsCatImport | kChampsCatExport, 0, 31},
    {8, "ColClasseBulletin", "TvlImportExportBulletinClasse", "TvlImportExportBulletinClasse", kChampsCatImport | kChampsCatExport, 0, 21},
    {9, "ColClasseMaquetteReleve", "TvlImportExportReleveClasseStd", "TvlImportExportReleveClasse", kChampsCatImport | kChampsCatExport, 0, 17},
    {10, "ColClasseDateConseil", "TvlImportExportConseilClasse", "TvlImportExportConseilClasse", kChampsCatImport | kChampsCatExport, 0, 21},
};

// GROUPECLASSE: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatGroupeClasse[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdent", kChampsCatImport | kChampsCatExport, 0, 4},
    {2, "ColGroupeNom", "TvlImportExportNomGroupe", "TvlImportExportNomGroupe", kChampsCatImport | kChampsCatExport, kChampsCatImport, 17},
    {3, "ColGroupeClasse", "TvlImportExportClasseGroupe", "TvlImportExportClasseGroupe", kChampsCatImport | kChampsCatExport, 0, 31},
    {4, "ColGroupeEffectif", "TvlImportExportEffectifGroupe", "TvlImportExportEffectifGroupe", kChampsCatImport | kChampsCatExport, 0, 8},
    {5, "ColGroupeNotation", "TvlImportExportNotationGroupe", "TvlImportExportNotationGroupe", kChampsCatImport | kChampsCatExport, 0, 14},
};

// ELEVE: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatEleve[] = {
    {2, "ColEleveNom", "TvlImportExportEleveNom", "TvlImportExportEleveNom", kChampsCatImport | kChampsCatExport, kChampsCatImport, 26},
    {3, "ColElevePrenom", "TvlImportExportPrenomsStd", "TvlImportExportElevePrenom", kChampsCatImport | kChampsCatExport, kChampsCatImport, 26},
    {4, "ColEleveNaissance", "TvlImportExportNaissanceStd", "TvlImportExportNaisEleve", kChampsCatImport | kChampsCatExport, kChampsCatImport, 11},
    {5, "ColEleveClasse", "TvlImportExportClasseEleve", "TvlImportExportClasseEleve", kChampsCatImport | kChampsCatExport, 0, 31},
    {6, "ColEleveGroupes", "TvlImportExportGroupesEleve", "TvlImportExportGroupesEleve", kChampsCatImport | kChampsCatExport, 0, 255},
    {7, "ColEleveSexe", "TvlImportExportSexeEleve", "TvlImportExportSexeEleve", kChampsCatImport | kChampsCatExport, 0, 1},
    {8, "ColEleveLieu", "TvlImportExportLieuEleveStd", "TvlImportExportLieuEleve", kChampsCatImport | kChampsCatExport, 0, 31},
    {9, "ColEleveNation", "TvlImportExportNationaliteEleveStd", "TvlImportExportNationaliteEleve", kChampsCatImport | kChampsCatExport, 0, 31},
    {10, "ColEleveMajeur", "TvlImportExportMajeurEleve", "TvlImportExportMajeurEleve", kChampsCatImport | kChampsCatExport, 0, 1},
    {11, "ColEleveNoNation", "TvlImportExportNNEleveStd", "TvlImportExportNNEleve", kChampsCatImport | kChampsCatExport, 0, 14},
    {12, "ColEleveDateEntree", "TvlImportExportEntreeEleveStd", "TvlImportExportEntreeEleve", kChampsCatImport | kChampsCatExport, 0, 11},
    {13, "ColEleveDateSortie", "TvlImportExportSortieEleveStd", "TvlImportExportSortieEleve", kChampsCatImport | kChampsCatExport, 0, 11},
    {14, "ColEleveDernEtb", "TvlImportExportDernierEtabEleveStd", "TvlImportExportDernierEtabEleve", kChampsCatImport | kChampsCatExport, 0, 31},
    {16, "ColEleveFormation", "TvlImportExportFormationEleve", "TvlImportExportFormationEleve", kChampsCatImport | kChampsCatExport, 0, 41},
    {17, "ColEleveRedoubl", "TvlImportExportRedoubleEleveStd", "TvlImportExportRedoubleEleve", kChampsCatImport | kChampsCatExport, 0, 1},
    {18, "ColEleveOption1", "TvlImportExportOption1EleveStd", "TvlImportExportOption1Eleve", kChampsCatImport | kChampsCatExport, 0, 31},
    {19, "ColEleveOption2", "TvlImportExportOption2EleveStd", "TvlImportExportOption2Eleve", kChampsCatImport | kChampsCatExport, 0, 31},
    {20, "ColEleveOption3", "TvlImportExportOption3EleveStd", "TvlImportExportOption3Eleve", kChampsCatImport | kChampsCatExport, 0, 31},
    {21, "ColEleveOption4", "TvlImportExportOption4EleveStd", "TvlImportExportOption4Eleve", kChampsCatImport | kChampsCatExport, 0, 31},
    {22, "ColEleveOption5", "TvlImportExportOption5EleveStd", "TvlImportExportOption5Eleve", kChampsCatImport | kChampsCatExport, 0, 31},
    {23, "ColEleveOption6", "TvlImportExportOption6EleveStd", "TvlImportExportOption6Eleve", kChampsCatImport | kChampsCatExport, 0, 31},
    {24, "ColEleveQualite", "TvlImportExportQualiteEleveStd", "TvlImportExportQualiteEleve", kChampsCatImport | kChampsCatExport, 0, 36},
    {25, "ColEleveStatut", "TvlImportExportStatutEleve", "TvlImportExportStatutEleve", kChampsCatImport | kChampsCatExport, 0, 36},
    {26, "ColEleveDernForma", "TvlImportExportDerForEleveStd", "TvlImportExportDerForEleve", kChampsCatImport | kChampsCatExport, 0, 41},
    {27, "ColEleveDernClasse", "TvlImportExportDerClasseEleveStd", "TvlImportExportDerClasseEleve", kChampsCatImport | kChampsCatExport, 0, 31},
    {28, "ColEleveResp1Civil", "TvlImportExportCivResp1Std", "TvlImportExportCivResp1Eleve", kChampsCatImport | kChampsCatExport, 0, 21},
    {29, "ColEleveResp1Nom", "TvlImportExportNomResp1Std", "TvlImportExportNomResp1Eleve", kChampsCatImport | kChampsCatExport, 0, 26},
    {30, "ColEleveResp1Prenom", "TvlImportExportResp1PrenomStd", "TvlImportExportResp1PrenomEleve", kChampsCatImport | kChampsCatExport, 0, 26},
    {31, "ColEleveResp1Adr1", "TvlImportExportResp1Adresse1Std", "TvlImportExportResp1AdresseEleve", kChampsCatImport | kChampsCatExport, 0, 33},
    {32, "ColEleveResp1Adr2", "TvlImportExportResp1Adresse2Std", "TvlImportExportResp1Adresse2Eleve", kChampsCatImport | kChampsCatExport, 0, 33},
    {73, "ColEleveResp1Adr3", "TvlImportExportResp1Adresse3Std", "TvlImportExportResp1Adresse3Eleve", kChampsCatImport | kChampsCatExport, 0, 33},
    {74, "ColEleveResp1Adr4", "TvlImportExportResp1Adresse4Std", "TvlImportExportResp1Adresse4Eleve", kChampsCatImport | kChampsCatExport, 0, 33},
    {33, "ColEleveResp1CP", "TvlImportExportCPResp1Std", "TvlImportExportCPResp1Eleve", kChampsCatImport | kChampsCatExport, 0, 11},
    {34, "ColEleveResp1Ville", "TvlImportExportResp1VilleEleveStd", "TvlImportExportResp1VilleEleve", kChampsCatImport | kChampsCatExport, 0, 33},
    {71, "ColEleveResp1Pays", "TvlImportExportResp1PaysStd", "TvlImportExportResp1PaysEleve", kChampsCatImport | kChampsCatExport, 0, 31},
    {35, "ColEleveResp1Email", "TvlImportExportResp1EMailStd", "TvlImportExportResp1EMailEleve", kChampsCatImport | kChampsCatExport, 0, 61},
    {36, "ColEleveResp1TelF", "TvlImportExportResp1FixeStd", "TvlImportExportResp1FixeEleve", kChampsCatImport | kChampsCatExport, 0, 21},
    {37, "ColEleveResp1TelP", "TvlImportExportResp1PortableStd", "TvlImportExportResp1PortableEleve", kChampsCatImport | kChampsCatExport, 0, 21},
    {68, "ColEleveResp1TelB", "TvlImportExportResp1BureauStd", "TvlImportExportResp1BureauEleve", kChampsCatImport | kChampsCatExport, 0, 21},
    {38, "ColEleveResp2Civil", "TvlImportExportCivResp2Std", "TvlImportExportCivResp2Eleve", kChampsCatImport | kChampsCatExport, 0, 21},
    {39, "ColEleveResp2Nom", "TvlImportExportNomResp2Std", "TvlImportExportNomResp2Eleve", kChampsCatImport | kChampsCatExport, 0, 26},
    {40, "ColEleveResp2Prenom", "TvlImportExportResp2PrenomStd", "TvlImportExportResp2PrenomEleve", kChampsCatImport | kChampsCatExport, 0, 26},
    {41, "ColEleveResp2Adr1", "TvlImportExportResp2Adresse1Std", "TvlImportExportResp2Adresse1Eleve", kChampsCatImport | kChampsCatExport, 0, 33},
    {42, "ColEleveResp2Adr2", "TvlImportExportResp2Adresse2Std", "TvlImportExportResp2Adresse2Eleve", kChampsCatImport | kChampsCatExport, 0, 33},
    {75, "ColEleveResp2Adr3", "TvlImportExportResp2Adresse3Std", "TvlImportExportResp2Adresse3Eleve", kChampsCatImport | kChampsCatExport, 0, 33},
    {76, "ColEleveResp2Adr4", "TvlImportExportResp2Adresse4Std", "TvlImportExportResp2Adresse4Eleve", kChampsCatImport | kChampsCatExport, 0, 33},
    {43, "ColEleveResp2CP", "TvlImportExportCPResp2Std", "TvlImportExportCPResp2Eleve", kChampsCatImport | kChampsCatExport, 0, 11},
    {44, "ColEleveResp2Ville", "TvlImportExportResp2VilleStd", "TvlImportExportResp2VilleEleve", kChampsCatImport | kChampsCatExport, 0, 33},
    {72, "ColEleveResp2Pays", "TvlImportExportResp2PaysStd", "TvlImportExportResp2PaysEleve", kChampsCatImport | kChampsCatExport, 0, 31},
    {45, "ColEleveResp2Email", "TvlImportExportResp2EMailStd", "TvlImportExportResp2EMailEleve", kChampsCatImport | kChampsCatExport, 0, 61},
    {46, "ColEleveResp2TelF", "TvlImportExportResp2FixeStd", "TvlImportExportResp2FixeEleve", kChampsCatImport | kChampsCatExport, 0, 21},
    {47, "ColEleveResp2TelP", "TvlImportExportResp2PortableStd", "TvlImportExportResp2PortableEleve", kChampsCatImport | kChampsCatExport, 0, 21},
    {69, "ColEleveResp2TelB", "TvlImportExportResp2BureauStd", "TvlImportExportResp2BureauEleve", kChampsCatImport | kChampsCatExport, 0, 21},
    {48, "ColEleveContact1Nom", "TvlImportExportContact1NomStd", "TvlImportExportContact1NomEleve", kChampsCatImport | kChampsCatExport, 0, 46},
    {49, "ColEleveContact1TelPerso", "TvlImportExportTelPersoContact1Std", "TvlImportExportTelPersoContact1Eleve", kChampsCatImport | kChampsCatExport, 0, 21},
    {50, "ColEleveContact1TelPro", "TvlImportExportTelProfContact1Std", "TvlImportExportTelProfContact1Eleve", kChampsCatImport | kChampsCatExport, 0, 21},
    {51, "ColEleveContact2Nom", "TvlImportExportContact2NomStd", "TvlImportExportContact2NomEleve", kChampsCatImport | kChampsCatExport, 0, 46},
    {52, "ColEleveContact2TelPerso", "TvlImportExportTelPersoContact2Std", "TvlImportExportTelPersoContact2Eleve", kChampsCatImport | kChampsCatExport, 0, 21},
    {53, "ColEleveContact2TelPro", "TvlImportExportTelProfContact2Std", "TvlImportExportTelProfContact2Eleve", kChampsCatImport | kChampsCatExport, 0, 21},
    {54, "ColEleveContact3Nom", "TvlImportExportContact3NomStd", "TvlImportExportContact3NomEleve", kChampsCatImport | kChampsCatExport, 0, 46},
    {55, "ColEleveContact3TelPerso", "TvlImportExportTelPersoContact3Std", "TvlImportExportTelPersoContact3Eleve", kChampsCatImport | kChampsCatExport, 0, 21},
    {56, "ColEleveContact3TelPro", "TvlImportExportTelProfContact3Std", "TvlImportExportTelProfContact3Eleve", kChampsCatImport | kChampsCatExport, 0, 21},
    {63, "ColEleveCertifSecurite", "EcnExtractionEleveASSR", "EcnExtractionEleveASSR", kChampsCatImport | kChampsCatExport, 0, 20},
    {64, "ColEleveBrevetInfoInternet", "EcnExtractionEleveB2I", "EcnExtractionEleveB2I", kChampsCatImport | kChampsCatExport, 0, 20},
    {70, "ColEleveEntreprise", "EcnExtractionEleveEntreprise", "EcnExtractionEleveEntreprise", kChampsCatImport | kChampsCatExport, 0, 20},
    {77, "ColElevePrenom2", "TvlImportExportPrenom2Std", "TvlImportExportPrenom2Eleve", kChampsCatImport | kChampsCatExport, 0, 20},
    {78, "ColElevePrenom3", "TvlImportExportPrenom3Std", "TvlImportExportPrenom3Eleve", kChampsCatImport | kChampsCatExport, 0, 20},
    {79, "ColEleveAdresse1", "TvlImportExportAdresse1Std", "TvlImportExportAdresse1Eleve", kChampsCatImport | kChampsCatExport, 0, 20},
    {80, "ColEleveAdresse2", "TvlImportExportAdresse2Std", "TvlImportExportAdresse2Eleve", kChampsCatImport | kChampsCatExport, 0, 20},
    {81, "ColEleveAdresse3", "TvlImportExportAdresse3Std", "TvlImportExportAdresse3Eleve", kChampsCatImport | kChampsCatExport, 0, 20},
    {82, "ColEleveAdresse4", "TvlImportExportAdresse4Std", "TvlImportExportAdresse4Eleve", kChampsCatImport | kChampsCatExport, 0, 20},
    {83, "ColEleveCodePostal", "TvlImportExportCodePostalStd", "TvlImportExportCodePostalEleve", kChampsCatImport | kChampsCatExport, 0, 20},
    {84, "ColEleveVille", "TvlImportExportVilleEleve", "TvlImportExportVilleEleve", kChampsCatImport | kChampsCatExport, 0, 20},
    {85, "ColElevePays", "TvlImportExportPaysEleve", "TvlImportExportPaysEleve", kChampsCatImport | kChampsCatExport, 0, 20},
    {86, "ColEleveEmail", "TvlImportExportEmailStd", "TvlImportExportEmailEleve", kChampsCatImport | kChampsCatExport, 0, 20},
    {87, "ColELeveTelPort", "TvlImportExportPortable", "TvlImportExportTelPortEleve", kChampsCatImport | kChampsCatExport, 0, 20},
    {90, "ColEleveAFPS", "TvlImportExportAFPSEleve", "TvlImportExportAFPSEleve", kChampsCatImport | kChampsCatExport, 0, 20},
    {91, "ColEleveMDSNom", "TvlImportExportMaitreDeStageNomStd", "TvlImportExportMaitreDeStageNom", kChampsCatImport | kChampsCatExport, 0, 21},
    {92, "ColEleveMDSPrenom", "TvlImportExportMaitreDeStagePrenomStd", "TvlImportExportMaitreDeStagePrenom", kChampsCatImport | kChampsCatExport, 0, 26},
    {93, "ColEleveNumeroGEP", "TvlImportExportNumeroGEP", "TvlImportExportNumeroGEP", kChampsCatImport | kChampsCatExport, 0, 20},
};

// GROUPEELEVE: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatGroupeEleve[] = {
    {1, "ColEleveNom", "TvlImportExportEleveNom", "TvlImportExportEleveNom", kChampsCatImport, kChampsCatImport, 0},
    {2, "ColElevePrenom", "TvlImportExportPrenomsStd", "TvlImportExportElevePrenom", kChampsCatImport, kChampsCatImport, 0},
    {3, "ColEleveNaissance", "TvlImportExportNaissanceStd", "TvlImportExportNaisEleve", kChampsCatImport, kChampsCatImport, 0},
    {4, "ColEleveGroupes", "TvlImportExportGroupesEleve", "TvlImportExportGroupesEleve", kChampsCatImport, kChampsCatImport, 0},
};

// Services: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatServices[] = {
    {1, "ColServiceMatiere", "TvlImportExportMatiereStd", "TvlConstMatiere", kChampsCatImport | kChampsCatExport, kChampsCatImport, 30},
    {2, "ColServiceSousMatiere", "TvlImportExportSousMatiereStd", "EcnDevoirSousMatiere", kChampsCatImport | kChampsCatExport, 0, 20},
    {3, "ColServiceEleve", "TvlImportExportClasse", "TvlImportExportClasse", kChampsCatImport | kChampsCatExport, kChampsCatExport, 31},
    {4, "ColServiceGroupe", "TvlImportExportGroupe", "TvlImportExportGroupe", kChampsCatImport | kChampsCatExport, kChampsCatExport, 17},
    {5, "ColServiceProfesseur", "TvlImportExportServiceProf", "TvlImportExportServiceProf", kChampsCatImport | kChampsCatExport, kChampsCatImport | kChampsCatExport, 68},
    {6, "ColServiceFacultatif", "TvlImportExportServiceFac", "TvlImportExportServiceFac", kChampsCatImport | kChampsCatExport, kChampsCatExport, 4},
    {7, "ColServiceNombreDevoirs", "TvlImportExportServiceNbrDevoirStd", "TvlImportExportServiceNbrDevoir", kChampsCatImport | kChampsCatExport, kChampsCatExport, 6},
    {8, "ColServiceCoefficientGeneral", "TvlImportExportServiceCoef", "TvlImportExportServiceCoef", kChampsCatImport | kChampsCatExport, kChampsCatExport, 5},
};

// RESPONSABLES: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatResponsables[] = {
    {2, "ColResponsableCivilite", "TvlImportExportCiviliteStd", "TvlImportExportCiv", kChampsCatExport, 0, 21},
    {3, "ColResponsableNom", "TvlImportExportNom", "TvlImportExportNom", kChampsCatExport, kChampsCatExport, 26},
    {4, "ColResponsablePrenoms", "TvlImportExportPrenomsStd", "TvlImportExportPrenoms", kChampsCatExport, kChampsCatExport, 26},
    {5, "ColResponsableAdresse1", "TvlImportExportAdresse1Std", "TvlImportExportAdresse1Resp", kChampsCatExport, 0, 33},
    {6, "ColResponsableAdresse2", "TvlImportExportAdresse2Std", "TvlImportExportAdresse2Resp", kChampsCatExport, 0, 33},
    {17, "ColResponsableAdresse3", "TvlImportExportAdresse3Std", "TvlImportExportAdresse3Resp", kChampsCatExport, 0, 33},
    {18, "ColResponsableAdresse4", "TvlImportExportAdresse4Std", "TvlImportExportAdresse4Resp", kChampsCatExport, 0, 33},
    {7, "ColResponsableCodePostal", "TvlImportExportCodePostalStd", "TvlImportExportCP", kChampsCatExport, 0, 11},
    {8, "ColResponsableVille", "TvlImportExportVille", "TvlImportExportVille", kChampsCatExport, 0, 33},
    {16, "ColResponsablePays", "TvlImportExportPays", "TvlImportExportPays", kChampsCatExport, 0, 31},
    {9, "ColResponsableEmail", "TvlImportExportEMailStd", "TvlImportExportEMail", kChampsCatExport, 0, 61},
    {11, "ColResponsableFixe", "TvlImportExportFixe", "TvlImportExportFixe", kChampsCatExport, 0, 21},
    {10, "ColResponsablePortable", "TvlImportExportPortable", "TvlImportExportPortable", kChampsCatExport, 0, 21},
    {15, "ColResponsableBureau", "TvlImportExportBureau", "TvlImportExportBureau", kChampsCatExport, 0, 21},
};

// MAITRESDESTAGE: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatMaitresDeStage[] = {
    {2, "ColMaitreDeStageCiv", "TvlImportExportCiviliteStd", "TvlImportExportCiv", kChampsCatImport | kChampsCatExport, 0, 21},
    {3, "ColMaitreDeStageNom", "TvlImportExportNom", "TvlImportExportNom", kChampsCatImport | kChampsCatExport, kChampsCatImport | kChampsCatExport, 26},
    {4, "ColMaitreDeStagePrenom", "TvlImportExportPrenomsStd", "TvlImportExportPrenoms", kChampsCatImport | kChampsCatExport, kChampsCatExport, 26},
    {5, "ColMaitreDeStageEMail", "TvlImportExportEMailStd", "TvlImportExportEMail", kChampsCatImport | kChampsCatExport, 0, 61},
    {7, "ColMaitreDeStageTelFixe", "TvlImportExportFixe", "TvlImportExportFixe", kChampsCatImport | kChampsCatExport, 0, 21},
    {6, "ColMaitreDeStageTelPort", "TvlImportExportPortable", "TvlImportExportPortable", kChampsCatImport | kChampsCatExport, 0, 21},
    {10, "ColMaitreDeStageRaisonEntrep", "TvlImportExportEntreprise", "TvlImportExportEntreprise", kChampsCatImport | kChampsCatExport, 0, 51},
    {11, "ColMaitreDeStageAdres1Entrep", "TvlImportExportAdresse1Std", "TvlImportExportAdresse1Entreprise", kChampsCatImport | kChampsCatExport, 0, 32},
    {12, "ColMaitreDeStageAdres2Entrep", "TvlImportExportAdresse2Std", "TvlImportExportAdresse2Entreprise", kChampsCatImport | kChampsCatExport, 0, 32},
    {13, "ColMaitreDeStageAdres3Entrep", "TvlImportExportAdresse3Std", "TvlImportExportAdresse3Entreprise", kChampsCatImport | kChampsCatExport, 0, 32},
    {14, "ColMaitreDeStageAdres4Entrep", "TvlImportExportAdresse4Std", "TvlImportExportAdresse4Entreprise", kChampsCatImport | kChampsCatExport, 0, 32},
    {15, "ColMaitreDeStageCPostalEntrep", "TvlImportExportCodePostalStd", "TvlImportExportCP", kChampsCatImport | kChampsCatExport, 0, 11},
    {16, "ColMaitreDeStageVilleEntrep", "TvlImportExportVille", "TvlImportExportVille", kChampsCatImport | kChampsCatExport, 0, 33},
    {17, "ColMaitreDeStageNomEleve", "TvlImportExportNomEleveStd", "TvlImportExportNomEleve", kChampsCatImport, 0, 0},
    {18, "ColMaitreDeStagePrenomEleve", "TvlImportExportPrenomEleveStd", "TvlImportExportPrenomEleve", kChampsCatImport, 0, 0},
    {19, "ColMaitreDeStageDateNaissEleve", "TvlImportExportDateNaissEleveStd", "TvlImportExportDateNaissEleve", kChampsCatImport, 0, 0},
    {20, "ColMaitreDeStageNoNatEleve", "TvlImportExportNoNatEleveStd", "TvlImportExportNoNatEleve", kChampsCatImport, 0, 0},
};

// ENTREPRISE: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatEntreprise[] = {
    {2, "ColMaitreDeStageRaisonEntrep", "TvlImportExportEntreprise", "TvlImportExportEntreprise", kChampsCatImport | kChampsCatExport, kChampsCatImport, 51},
    {3, "ColMaitreDeStageAdres1Entrep", "TvlImportExportAdresse1Std", "TvlImportExportAdresse1Entreprise", kChampsCatImport | kChampsCatExport, 0, 32},
    {4, "ColMaitreDeStageAdres2Entrep", "TvlImportExportAdresse2Std", "TvlImportExportAdresse2Entreprise", kChampsCatImport | kChampsCatExport, 0, 32},
    {5, "ColMaitreDeStageAdres3Entrep", "TvlImportExportAdresse3Std", "TvlImportExportAdresse3Entreprise", kChampsCatImport | kChampsCatExport, 0, 32},
    {6, "ColMaitreDeStageAdres4Entrep", "TvlImportExportAdresse4Std", "TvlImportExportAdresse4Entreprise", kChampsCatImport | kChampsCatExport, 0, 32},
    {7, "ColMaitreDeStageCPostalEntrep", "TvlImportExportCodePostalStd", "TvlImportExportCP", kChampsCatImport | kChampsCatExport, 0, 11},
    {8, "ColMaitreDeStageVilleEntrep", "TvlImportExportVille", "TvlImportExportVille", kChampsCatImport | kChampsCatExport, 0, 33},
};

// PERSONNEL: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatPersonnel[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentPersonnel", kChampsCatImport | kChampsCatExport, 0, 4},
    {2, "ColPersonnelCivilite", "TvlImportExportCiviliteStd", "TvlImportExportCiv", kChampsCatImport | kChampsCatExport, 0, 21},
    {3, "ColPersonnelNom", "TvlImportExportNom", "TvlImportExportNom", kChampsCatImport | kChampsCatExport, kChampsCatImport, 31},
    {4, "ColPersonnelPrenoms", "TvlImportExportPrenomsStd", "TvlImportExportPrenoms", kChampsCatImport | kChampsCatExport, kChampsCatImport, 17},
    {5, "ColPersonnelFonction", "TvlImportExportFonction", "TvlImportExportFonction", kChampsCatImport | kChampsCatExport, 0, 51},
    {6, "ColPersonnelAutoSanction", "TvlImportExportSanction", "TvlImportExportSanction", kChampsCatImport | kChampsCatExport, 0, 1},
    {8, "ColPersonnelEmail", "TvlImportExportEMailStd", "TvlImportExportEMail", kChampsCatImport | kChampsCatExport, 0, 51},
    {11, "ColPersonnelAdresse1", "TvlImportExportAdresse1Std", "TvlImportExportAdresse1Personnel", kChampsCatImport | kChampsCatExport, 0, 33},
    {12, "ColPersonnelAdresse2", "TvlImportExportAdresse2Std", "TvlImportExportAdresse2Personnel", kChampsCatImport | kChampsCatExport, 0, 33},
    {13, "ColPersonnelAdresse3", "TvlImportExportAdresse3Std", "TvlImportExportAdresse3Personnel", kChampsCatImport | kChampsCatExport, 0, 33},
    {14, "ColPersonnelAdresse4", "TvlImportExportAdresse4Std", "TvlImportExportAdresse4Personnel", kChampsCatImport | kChampsCatExport, 0, 33},
    {16, "ColPersonnelCodePostal", "TvlImportExportCodePostalStd", "TvlImportExportCP", kChampsCatImport | kChampsCatExport, 0, 11},
    {15, "ColPersonnelVille", "TvlImportExportVille", "TvlImportExportVille", kChampsCatImport | kChampsCatExport, 0, 31},
    {17, "ColPersonnelFixe", "TvlImportExportFixe", "TvlImportExportFixe", kChampsCatImport | kChampsCatExport, 0, 21},
    {18, "ColPersonnelPortable", "TvlImportExportPortable", "TvlImportExportPortable", kChampsCatImport | kChampsCatExport, 0, 21},
};

// INSPECTEUR: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatInspecteur[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentPersonnel", kChampsCatImport | kChampsCatExport, 0, 4},
    {2, "ColInspecteurCivilite", "TvlImportExportCiviliteStd", "TvlImportExportCiv", kChampsCatImport | kChampsCatExport, 0, 21},
    {3, "ColInspecteurNom", "TvlImportExportNom", "TvlImportExportNom", kChampsCatImport | kChampsCatExport, kChampsCatImport, 31},
    {4, "ColInspecteurPrenoms", "TvlImportExportPrenomsStd", "TvlImportExportPrenoms", kChampsCatImport | kChampsCatExport, kChampsCatImport, 17},
    {5, "ColInspecteurDiscipline", "TvlImportExportDiscipline", "TvlImportExportDiscipline", kChampsCatExport, 0, 255},
    {8, "ColInspecteurEmail", "TvlImportExportEMailStd", "TvlImportExportEMail", kChampsCatImport | kChampsCatExport, 0, 51},
    {11, "ColInspecteurAdresse1", "TvlImportExportAdresse1Std", "TvlImportExportAdresse1Personnel", kChampsCatImport | kChampsCatExport, 0, 33},
    {12, "ColInspecteurAdresse2", "TvlImportExportAdresse2Std", "TvlImportExportAdresse2Personnel", kChampsCatImport | kChampsCatExport, 0, 33},
    {13, "ColInspecteurAdresse3", "TvlImportExportAdresse3Std", "TvlImportExportAdresse3Personnel", kChampsCatImport | kChampsCatExport, 0, 33},
    {14, "ColInspecteurAdresse4", "TvlImportExportAdresse4Std", "TvlImportExportAdresse4Personnel", kChampsCatImport | kChampsCatExport, 0, 33},
    {16, "ColInspecteurCodePostal", "TvlImportExportCodePostalStd", "TvlImportExportCP", kChampsCatImport | kChampsCatExport, 0, 11},
    {15, "ColInspecteurVille", "TvlImportExportVille", "TvlImportExportVille", kChampsCatImport | kChampsCatExport, 0, 31},
    {17, "ColInspecteurFixe", "TvlImportExportFixe", "TvlImportExportFixe", kChampsCatImport | kChampsCatExport, 0, 21},
    {18, "ColInspecteurPortable", "TvlImportExportPortable", "TvlImportExportPortable", kChampsCatImport | kChampsCatExport, 0, 21},
};

// NOTES: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatNotes[] = {
    {1, "ColNoteEleve0", "TvlImportExportNoteServiceTitre", "TvlImportExportNoteServiceTitre", kChampsCatExport, kChampsCatExport, 31, true},
    {2, "ColNoteEleve1", "TvlImportExportNoteServiceMat", "TvlImportExportNoteServiceMat", kChampsCatExport, kChampsCatExport, 31, true},
    {3, "ColNoteEleve2", "TvlImportExportNoteServiceClasse", "TvlImportExportNoteServiceClasse", kChampsCatExport, kChampsCatExport, 31, true},
    {4, "ColNoteEleve3", "TvlImportExportNoteServiceProf", "TvlImportExportNoteServiceProf", kChampsCatExport, kChampsCatExport, 31, true},
    {5, "ColNoteEleve4", "TvlImportExportNoteServiceFac", "TvlImportExportNoteServiceFac", kChampsCatExport, 0, 31, true},
    {6, "ColNoteEleve5", "TvlImportExportNoteServiceNbDev", "TvlImportExportNoteServiceNbDev", kChampsCatExport, 0, 31, true},
    {7, "ColNoteEleve6", "TvlImportExportNoteServiceCoef", "TvlImportExportNoteServiceCoef", kChampsCatExport, 0, 31, true},
    {8, "ColNoteEleve7", "TvlImportExportNoteTitreDevoir", "TvlImportExportNoteTitreDevoir", kChampsCatExport, kChampsCatExport, 32, true},
    {9, "ColNoteEleve8", "TvlImportExportNoteDevoirDate", "TvlImportExportNoteDevoirDate", kChampsCatExport, kChampsCatExport, 255, true},
    {10, "ColNoteEleve9", "TvlImportExportNoteDevoirCoef", "TvlImportExportNoteDevoirCoef", kChampsCatExport, 0, 255, true},
    {11, "ColNoteEleve10", "TvlImportExportNoteDevoirFac", "TvlImportExportNoteDevoirFac", kChampsCatExport, 0, 255, true},
    {12, "ColNoteEleve11", "TvlImportExportNoteTitreEleve", "TvlImportExportNoteTitreEleve", kChampsCatExport, kChampsCatExport, 32, true},
    {13, "ColNoteNomEleve", "TvlImportExportNoteNomEleve", "TvlImportExportNoteNomEleve", kChampsCatExport, kChampsCatExport, 32},
    {14, "ColNotePrenomEleve", "TvlImportExportNotePrenomEleve", "TvlImportExportNotePrenomEleve", kChampsCatExport, 0, 32},
    {15, "ColNoteMoyb", "TvlImportExportNoteMotyb", "TvlImportExportNoteMotyb", kChampsCatExport, 0, 8},
    {16, "ColNoteMoyn", "TvlImportExportNoteMotyn", "TvlImportExportNoteMotyn", kChampsCatExport, 0, 8},
    {17, "ColNoteNotes", "TvlImportExportNoteNotes", "TvlImportExportNoteNotes", kChampsCatExport, kChampsCatExport, 255},
};

// ORIENTATIONs: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatOrientations[] = {
    {1, "ColOrientationNom", "TvlImportExportOrientationNom", "TvlImportExportOrientationNom", kChampsCatExport, 0, 26},
    {2, "ColOrientationPrenom", "TvlImportExportPrenomStd", "TvlImportExportOrientationPrenom", kChampsCatExport, 0, 26},
    {3, "ColOrientationNiveau", "TvlImportExportOrientationNiveau", "TvlImportExportOrientationNiveau", kChampsCatExport, 0, 11},
    {4, "ColOrientationClasse", "TvlImportExportOrientationClasse", "TvlImportExportOrientationClasse", kChampsCatExport, 0, 31},
    {5, "ColOrientationOrrientation", "TvlImportExportOrientationLibelleOrientationStd", "TvlImportExportOrientationLibelleOrientation", kChampsCatExport, 0, 13},
    {6, "ColOrientationPAssage", "TvlImportExportOrientationPassageStd", "TvlImportExportOrientationPassage", kChampsCatExport, 0, 21},
    {7, "ColOrientationSpecialite", "TvlImportExportOrientationSpecialiteStd", "TvlImportExportOrientationSpecialite", kChampsCatExport, 0, 41},
    {8, "ColOrientationOption", "TvlImportExportOrientationOption", "TvlImportExportOrientationOption", kChampsCatExport, 0, 13},
    {9, "ColOrientationEtab", "TvlImportExportOrientationEtabStd", "TvlImportExportOrientationEtab", kChampsCatExport, 0, 31},
    {10, "ColOrientationZone", "TvlImportExportOrientationZone", "TvlImportExportOrientationZone", kChampsCatExport, 0, 21},
};

// SEQUENCE: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatSequence[] = {
    {1, "ColSequenceNom", "TvlImportExportSequenceNom", "TvlImportExportSequenceNom", kChampsCatExport, kChampsCatExport, 50},
    {2, "ColSequenceHeureDebut", "TvlImportExportSequenceHeureDebutStd", "TvlImportExportSequenceHeureDebut", kChampsCatExport, kChampsCatExport, 6},
    {3, "ColSequenceHeureFin", "TvlImportExportSequenceHeureFin", "TvlImportExportSequenceHeureFin", kChampsCatExport, kChampsCatExport, 6},
};

// ABSENCES: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatAbsences[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentAbsence", kChampsCatExport, 0, 4},
    {2, "ColAbsencesEleveNomEleve", "TvlImportExportNom", "TvlImportExportNom", kChampsCatExport, 0, 26},
    {3, "ColAbsencesElevePrenomEleve", "TvlImportExportPrenomsStd", "TvlImportExportPrenom", kChampsCatExport, 0, 26},
    {4, "ColAbsencesEleveClasse", "TvlImportExportClasse", "TvlImportExportClasse", kChampsCatExport, 0, 26},
    {5, "ColAbsencesEleveMotif", "TvlImportExportMotif", "TvlImportExportMotif", kChampsCatExport, 0, 29},
    {6, "ColAbsencesEleveDateDebut", "TvlImportExportDateDebutStd", "TvlImportExportDateDebut", kChampsCatExport, 0, 12},
    {7, "ColAbsencesEleveHeureDebut", "TvlImportExportHeureDebutStd", "TvlImportExportHeureDebut", kChampsCatExport, 0, 12},
    {8, "ColAbsencesEleveDateFin", "TvlImportExportDateFin", "TvlImportExportDateFin", kChampsCatExport, 0, 12},
    {9, "ColAbsencesEleveHeureFin", "TvlImportExportHeureFinStd", "TvlImportExportHeureFin", kChampsCatExport, 0, 12},
    {10, "ColAbsencesEleveDJ", "TvlImportExportDJStd", "TvlImportExportDJ", kChampsCatExport, 0, 12},
    {11, "ColAbsencesEleveReglee", "TvlImportExportRegleeStd", "TvlImportExportReglee", kChampsCatExport, 0, 12},
};

// RETARDS: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatRetards[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentVieScolaire", kChampsCatExport, 0, 4},
    {2, "ColRetardsEleveNomEleve", "TvlImportExportNom", "TvlImportExportNom", kChampsCatExport, 0, 26},
    {3, "ColRetardsElevePrenomEleve", "TvlImportExportPrenomsStd", "TvlImportExportPrenom", kChampsCatExport, 0, 26},
    {4, "ColRetardsEleveClasse", "TvlImportExportClasse", "TvlImportExportClasse", kChampsCatExport, 0, 26},
    {5, "ColRetardsEleveMotif", "TvlImportExportMotif", "TvlImportExportMotif", kChampsCatExport, 0, 29},
    {6, "ColRetardsEleveDate", "TvlImportExportDate", "TvlImportExportDate", kChampsCatExport, 0, 12},
    {7, "ColRetardsEleveHeure", "TvlImportExportHeure", "TvlImportExportHeure", kChampsCatExport, 0, 12},
    {8, "ColRetardsEleveDuree", "TvlImportExportDureeStd", "TvlImportExportDuree", kChampsCatExport, 0, 12},
    {9, "ColRetardsEleveReglee", "TvlImportExportRegleStd", "TvlImportExportRegle", kChampsCatExport, 0, 2},
};

// ABSENCES REPAS: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatAbsencesRepas[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentVieScolaire", kChampsCatExport, 0, 4},
    {2, "ColAbsenceRepasEleveNomEleve", "TvlImportExportNom", "TvlImportExportNom", kChampsCatExport, 0, 26},
    {3, "ColAbsenceRepasElevePrenom", "TvlImportExportPrenomsStd", "TvlImportExportPrenom", kChampsCatExport, 0, 26},
    {4, "ColAbsenceRepasEleveClasse", "TvlImportExportClasse", "TvlImportExportClasse", kChampsCatExport, 0, 26},
    {6, "ColAbsenceRepasEleveDateRepas", "TvlImportExportDate", "TvlImportExportDate", kChampsCatExport, 0, 12},
    {5, "ColAbsenceRepasEleveGenreRepas", "TvlImportExportGenre", "TvlImportExportGenre", kChampsCatExport, 0, 2},
    {7, "ColAbsenceRepasEleveReglee", "TvlImportExportRegleStd", "TvlImportExportRegle", kChampsCatExport, 0, 12},
};

// DISPENSE: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatDispense[] = {
    {1, "Ident", "TvlImportExportIdentStd", "TvlImportExportIdentVieScolaire", kChampsCatExport, 0, 4},
    {2, "ColDispenseEleveNomEleve", "TvlImportExportNom", "TvlImportExportNom", kChampsCatExport, 0, 26},
    {3, "ColDispenseElevePrenomEleve", "TvlImportExportPrenomsStd", "TvlImportExportPrenom", kChampsCatExport, 0, 26},
    {4, "ColDispenseEleveClasse", "TvlImportExportClasse", "TvlImportExportClasse", kChampsCatExport, 0, 26},
    {5, "ColDispenseEleveMatiere", "TvlImportExportMatiereStd", "TvlImportExportDispenseMatiere", kChampsCatExport, 0, 31},
    {6, "ColDispenseEleveDebut", "TvlImportExportDebutStd", "TvlImportExportDebut", kChampsCatExport, 0, 12},
    {7, "ColDispenseEleveFin", "TvlImportExportFin", "TvlImportExportFin", kChampsCatExport, 0, 12},
    {8, "ColDispenseEleveComm", "TvlImportExportCommStd", "TvlImportExportComm", kChampsCatExport, 0, 41},
};

// CahierDeTextes: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatCahierDeTextes[] = {
    {1, "ColCahierDeTexteDate", "TvlImportExportDate", "TvlImportExportDate", kChampsCatExport, 0, 31},
    {2, "ColCahierDeTexteHoraire", "TvlImportExportHoraire", "TvlImportExportHoraire", kChampsCatExport, 0, 31},
    {3, "ColCahierDeTexteMatiere", "TvlImportExportMatiereStd", "TvlConstMatiere", kChampsCatExport, 0, 31},
    {4, "ColCahierDeTexteProfesseurs", "TvlConstProfesseur", "TvlConstProfesseur", kChampsCatExport, 0, 256},
    {5, "ColCahierDeTexteClasse", "TvlConstClasse", "TvlConstClasse", kChampsCatExport, 0, 31},
    {6, "ColCahierDeTexteGroupe", "TvlConstGroupe", "TvlConstGroupe", kChampsCatExport, 0, 17},
    {7, "ColCahierDeTexteTitre", "TvlImportExportTitre", "TvlImportExportTitre", kChampsCatExport, 0, 256},
    {8, "ColCahierDeTexteCategorie", "TvlImportExportCategorieStd", "TvlImportExportCategorie", kChampsCatExport, 0, 151},
    {9, "ColCahierDeTexteContenu", "TvlImportExportContenu", "TvlImportExportContenu", kChampsCatExport, 0, 256},
    {10, "ColCahierDeTexteTAFs", "TvlImportExportTravailAFaireStd", "TvlImportExportTravailAFaire", kChampsCatExport, 0, 256},
    {11, "ColCahierDeTexteDJs", "TvlImportExportDocumentJointStd", "TvlImportExportDocumentJoint", kChampsCatExport, 0, 256},
};

// Infirmerie: rows in declaration order, the default column order of each direction
constexpr TChampsCatLigne kChampsCatInfirmerie[] = {
    {1, "ColPassageInfirmerieBidon", "TvlImportExportIdentStd", "TvlImportExportIdentVieScolaire", kChampsCatExport, 0, 4},
    {2, "ColPassageInfirmerieNom", "TvlImportExportNom", "TvlImportExportNom", kChampsCatExport, 0, 26},
    {3, "ColPassageInfirmeriePrenom", "TvlImportExportPrenomsStd", "TvlImportExportPrenom", kChampsCatExport, 0, 26},
    {4, "ColPassageInfirmerieClasse", "TvlImportExportClasse", "TvlImportExportClasse", kChampsCatExport, 0, 31},
    {5, "ColPassageInfirmerieDate", "TvlImportExportDate", "TvlImportExportDate", kChampsCatExport, 0, 12},
    {6, "ColPassageInfirmerieDepart", "TvlImportExportHeures", "TvlImportExportHeures", kChampsCatExport, 0, 12},
    {8, "ColPassageInfirmerieAccomp", "TvlImportExportAccompStd", "TvlImportExportAccomp", kChampsCatExport, 0, 26},
};

// The order of these rows, not the idents nor the order in which the field tables are written
// above, is the order of the kinds in the catalogue, and so of lookups by rank such as NiemeDonnee
// and IndexDonnee. Rank also depends on direction, because kinds closed to it are not counted: the
// sixth kind for import is GROUPEELEVE, while the sixth for export is Services. Inserting a row
// shifts the ranks of the kinds below it but leaves their idents alone, so anything to be kept
// should refer to the ident.
constexpr TChampsCatGenre kChampsCatGenres[] = {
    {0, "MATIERE", "TvlImportExportMatiere", true, true, kChampsCatMatiere},
    {1, "PROFESSEUR", "TvlImportExportProfesseur", true, true, kChampsCatProfesseur},
    {2, "CLASSE", "TvlImportExportClasse", true, true, kChampsCatClasse},
    {3, "GROUPECLASSE", "TvlImportExportGroupeClasse", true, true, kChampsCatGroupeClasse},
    {4, "ELEVE", "TvlImportExportEleve", true, true, kChampsCatEleve},
    {10, "GROUPEELEVE", "TvlImportExportGroupeEleve", true, false, kChampsCatGroupeEleve},
    {5, "Services", "TvlImportExportServices", true, true, kChampsCatServices},
    {6, "NOTES", "TvlImportExportNotes", false, true, kChampsCatNotes},
    {7, "ORIENTATIONs", "TvlImportExportOrientations", false, true, kChampsCatOrientations},
    {8, "SEQUENCE", "TvlImportExportSequence", false, true, kChampsCatSequence},
    {9, "RESPONSABLES", "TvlImportExportResponsables", false, true, kChampsCatResponsables},
    {11, "MAITRESDESTAGE", "TvlImportExportMaitresDeStage", true, true, kChampsCatMaitresDeStage},
    {12, "ENTREPRISE", "TvlImportExportEntreprises", true, true, kChampsCatEntreprise},
    {13, "PERSONNEL", "TvlImportExportPersonnel", true, true, kChampsCatPersonnel},
    {14, "INSPECTEUR", "TvlImportExportInspecteur", true, true, kChampsCatInspecteur},
    {15, "ABSENCES", "TvlImportExportAbsence", false, true, kChampsCatAbsences},
    {17, "RETARDS", "TvlImportExportRetard", false, true, kChampsCatRetards},
    {16, "ABSENCES REPAS", "TvlImportExportAbsenceRepas", false, true, kChampsCatAbsencesRepas},
    {18, "DISPENSE", "TvlImportExportDispense", false, true, kChampsCatDispense},
    {19, "CahierDeTextes", "TvlImportExportCahierDeTextes", false, true, kChampsCatCahierDeTextes},
    {20, "Infirmerie", "TvlImportExportInfirmeries", false, true, kChampsCatInfirmerie},
};

} // namespace

// Works in three steps whose order matters: declare all kinds and fields, pass the catalogue to
// AttacherRangementsImport, then mark the password field. It empties nothing beforehand, so it is
// meant for a newly made catalogue; a second call on the same one would go through all the
// declarations again. Only kinds and fields are set up here. The general settings, such as the
// separator and SeparateurGroupe, are left as the caller had them.
void DeclarerDonnees(TListeDonneesImportExportTVL& liste) {
    // Each pass handles one kind completely, fields included, before the next one is added. Kinds
    // do not depend on one another during the walk, so their order affects only the ranks they get
    // in the catalogue. The row is taken by constant reference, which avoids copying it.
    for (const TChampsCatGenre& g : kChampsCatGenres) {
        // The kind has to be created first because its fields are declared through it. The pointer
        // is only borrowed: the catalogue owns its kinds through unique_ptr, so nothing is deleted
        // here, and a kind stays at the same address even when the Donnees vector grows. It is
        // used below without a null test, which relies on AjouterDonnee returning the kind it has
        // just added. The two strings are literals that become std::string objects for the call.
        TDonneeImportExport* donnee = liste.AjouterDonnee(g.ident, g.nom, g.cleLibelle, g.import, g.export_);
        // Two counters, because a field that exists for one direction must not leave a gap in the
        // other. They live inside the loop, so every kind starts again at column 1; 0 is kept for
        // a field that is not placed. In INSPECTEUR the first four rows take 1 to 4 both ways,
        // "ColInspecteurDiscipline" takes export 5 only, and "ColInspecteurEmail" then gets import
        // 5 and export 6. The last of the fourteen rows ends at import 13 and export 14.
        int32_t positionImport = 0, positionExport = 0;
        // Rows are declared from top to bottom, so declaration order and default column order
        // agree, which matters where the catalogue settles ties: of two fields claiming the same
        // position, the first declared keeps it. The default columns also have to stay within
        // kPositionMaximaleImportExport, that is 255. The longest table, ELEVE, has 80 rows that
        // exist both ways and so ends at column 80 in each direction.
        for (const TChampsCatLigne& l : g.champs) {
            // The mask test gives a number that the conversion to bool reduces to true or false.
            // For a row open both ways, 3 & 1 is 1 and 3 & 2 is 2, and both become true. For an
            // export-only row, 2 & 1 is 0, so imp is false. Storing the results as bool matters
            // for the second flag, whose raw result is 2 and would not compare equal to true.
            const bool imp = l.sens & kChampsCatImport, exp = l.sens & kChampsCatExport;
            // Decoded in the same way but used only as arguments, never to choose a branch.
            // "ColServiceEleve" holds the export bit alone, so oblImp is false and oblExp is true,
            // and its import column may be left out while its export column may not. A
            // single-direction branch below passes only the value of its own direction.
            const bool oblImp = l.obligatoire & kChampsCatImport, oblExp = l.obligatoire & kChampsCatExport;
            // The availability of a field is expressed by the function called, since none of the
            // three takes it as an argument. The case for both directions must be tested first, or
            // such a row would be caught by the import branch and lose its export side. Each
            // branch advances only the counters of its directions, before use, so the first column
            // is 1. The first row of MATIERE arrives with width 17, mandatory for import only, and
            // positions {1} and {1}. The single entry fills slot 0; the handlers are still
            // nullptr.
            if (imp && exp)
                donnee->DeclarerChamp(l.ident, l.sousChamps, l.nom, l.cleLibelleStd, l.cleLibelle,
                                      kTypeValeurChaineImportExport, oblImp, oblExp, nullptr, nullptr, l.largeur,
                                      {++positionImport}, {++positionExport});
            else if (imp)
                donnee->DeclarerChampImport(l.ident, l.sousChamps, l.nom, l.cleLibelleStd, l.cleLibelle,
                                            kTypeValeurChaineImportExport, oblImp, nullptr, {++positionImport});
            else if (exp)
                donnee->DeclarerChampExport(l.ident, l.sousChamps, l.nom, l.cleLibelleStd, l.cleLibelle,
                                            kTypeValeurChaineImportExport, oblExp, nullptr, l.largeur,
                                            {++positionExport});
        }
    }
    // Called after the loop so that it receives the catalogue with all its kinds and fields;
    // inside the loop it would see only those declared so far. Up to this point every field has
    // been declared with null handlers. The password mark that follows also needs the declarations
    // finished, because it looks up kind 1 and then the field by its exact name. If either lookup
    // finds nothing, the mark is skipped without any error, so a change to that ident or name in
    // the tables has to be repeated here.
    AttacherRangementsImport(liste);
    // a password is never shown in clear, not even in the import's preview
    if (TDonneeImportExport* professeurs = liste.DonneeParIdent(1))
        if (TChampImportExport* motDePasse = professeurs->ChampParNom("ColProfMotDePasseInternet"))
            motDePasse->Secret = true;
}

} // namespace tvl
