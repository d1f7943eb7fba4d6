// The reference files' readers: the fields each file gives, the staging row each row becomes, and
// the few base records written at once. Lookups keep the cursor of the table they search, so a
// reader never moves what the engine or another reader stands on.
#include "timetable/LecteursReferencesVyx.h"

#include <climits>
#include <cstdio>
#include <map>

#include "foundation/ComparateursCles.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/EcnDonnee.h"
#include "tables/LectureDBase.h"
#include "timetable/LignesImportVyx.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlDepartement.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlMEF.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/temps/DureesPlaces.h"

namespace tvl {

namespace lecteurs_references_vyx {

// A numeric field cut to its integer part; a value no 32-bit integer holds is a conversion error.
int32_t Entier(const FichierDBase& f, const char* nom) { return f.LireEntier(nom, INT32_MIN, INT32_MAX); }

// A value longer than `largeur` bytes is cut, not refused. Callers use the cut text both for the
// staged field and for the base lookup, so the two agree: a level's name of twelve characters is
// stored and searched by its first ten.
std::string Texte(const FichierDBase& f, const char* nom, size_t largeur = 255) {
    std::string s = f.LireChaine(nom);
    if (s.size() > largeur) s.resize(largeur);
    return s;
}

// Only spaces are removed, at both ends; tabs and inner spaces stay. A blank string must leave
// before the second search, since it has no last character to keep. For "  A B " debut is 2 and
// fin is 4, so three characters are kept: "A B".
std::string Rogne(std::string s) {
    const auto debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    const auto fin = s.find_last_not_of(' ');
    return s.substr(debut, fin - debut + 1);
}

std::string Majuscules(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// Reads the number under the table's cursor, so it must be called right after a successful search
// or creation and before a position guard puts the cursor back. It does not test that the table is
// open; the callers do.
uint32_t NumeroCourant(TUniteTable& unite) { return StockageNumeroRecordCourant(unite.Table()); }

} // namespace lecteurs_references_vyx

using namespace lecteurs_references_vyx;

// The test is on the raw characters, with no trimming: "0612345678" passes, while a leading space,
// an international prefix or a length of four or less makes it fail.
bool EstNumeroPortable(const std::string& numero) { return numero.size() > 4 && numero.compare(0, 2, "06") == 0; }

// Answers a record number, not an ident, and 0 when the code gives no department. A department the
// base lacks is created with an empty name, so a call can write to the base.
uint32_t ChercherDepartementParCode(const std::string& brut) {
    const std::string code = Rogne(brut);
    // The bounds are compared as text, which lets codes with letters through: "971" lies between
    // them and is refused, while "02A" and "075" go on.
    if (code.empty() || (code > "970" && code < "990") || code.size() < 2) return 0;
    // The first character is dropped and the next two are the base's code: "075" gives "75" and
    // "02A" gives "2A".
    const std::string departement = code.substr(1, 2);
    if (!UniteDepartements().Table()) return 0;
    TPositionSauvee garde(UniteDepartements().Table());
    if (!DepartementsTrouverParCode(departement) && !CreerDepartement(departement, "")) return 0;
    // The number is computed before `garde` is destroyed, so it is the found or created
    // department's and not that of the restored position.
    return NumeroCourant(UniteDepartements());
}

bool LireCiviliteVyx(const FichierDBase& f) {
    LigneImportCivilite l{};
    l.Ident = Entier(f, "IDENT");
    const std::string nom = Texte(f, "NOM", 20);
    l.Nom.Affecter(nom);
    // The civility is only looked up, never created, and the row is staged whatever the lookup
    // answers.
    l.Civilite = IdentCiviliteParLibelle(nom);
    AjouterLigneImport(ImportCivilites, l);
    return false;
}

bool LireNiveauVyx(const FichierDBase& f) {
    LigneImportNiveau l{};
    l.Ident = Entier(f, "IDENT");
    // The name is under NOM in some files and LIBELLE in others; NOM wins when both exist.
    const std::string nom = Texte(f, f.ChampExiste("NOM") ? "NOM" : "LIBELLE", 10);
    l.Nom.Affecter(nom);
    l.Niveau = NiveauIdentParNom(nom);
    AjouterLigneImport(ImportNiveaux, l);
    return false;
}

bool LireJourFerieVyx(const FichierDBase& f) {
    LigneImportJourFerie l{};
    // The row has no ident: a holiday is just its two dates, staged as read and not compared with
    // each other.
    l.PremierJour = f.LireDate("DEBUT");
    l.DernierJour = f.LireDate("FIN");
    AjouterLigneImport(ImportJoursFeries, l);
    return false;
}

bool LireRegimeVyx(const FichierDBase& f) {
    LigneImportRegime l{};
    // With neither field in the file the ident keeps its initial value and the row is still
    // staged. The pupils' reader finds a regime through this ident, so this file has to be read
    // before the pupils'.
    if (f.ChampExiste("NREG")) l.Ident = Entier(f, "NREG");
    else if (f.ChampExiste("IDENT")) l.Ident = Entier(f, "IDENT");
    const std::string libelle = Texte(f, "LIBL", 35);
    l.Libelle.Affecter(libelle);
    l.Regime = IdentRegimeEleveParLibelle(libelle);
    // An unknown regime is created in the base at once, so that the staged row can name it.
    // Trimming serves only to refuse a blank label; the label itself is searched and created with
    // its spaces.
    if (l.Regime == 0 && !Rogne(libelle).empty() && UniteRegimesEleve().Table()) {
        RegimesEleveSauverPosition();
        // The new ident must be taken here, while the created record is current: the next line
        // moves the cursor back. If creation fails, Regime stays 0 and the row is staged without a
        // base regime.
        if (CreerRegimeEleve(libelle, 0)) l.Regime = RegimeEleveCourant().Ident;
        RegimesEleveRestaurerPosition();
    }
    AjouterLigneImport(ImportRegimes, l);
    return false;
}

bool LireMatiereVyx(const FichierDBase& f) {
    LigneImportMatiere l{};
    l.Ident = Entier(f, "IDENT");
    const int32_t couleur = Entier(f, "COULEUR");
    // Zero and negative colours both become 0xFFFF, so the conversion to unsigned never turns a
    // negative value into a huge one.
    l.Couleur = couleur > 0 ? uint32_t(couleur) : 0xFFFFu;
    // The cut comes before the trim, so leading spaces use up width: two spaces followed by
    // sixteen characters leave fourteen.
    const std::string code = Rogne(Texte(f, "CODE", 16));
    const std::string libelle = Rogne(Texte(f, "LIBELLE", 30));
    l.Code.Affecter(code);
    l.Libelle.Affecter(libelle);
    if (f.ChampExiste("LIBLONG")) l.LibelleLong.Affecter(Texte(f, "LIBLONG", 65));
    // The match takes the code and the label together, in their trimmed form. A subject the base
    // lacks is not created here, unlike a regime or a discipline; the row is staged all the same.
    l.Matiere = MatieresTrouverIdentParLibelleEtCode(code, libelle);
    AjouterLigneImport(ImportMatieres, l);
    return false;
}

bool LireDisciplineVyx(const FichierDBase& f) {
    LigneImportDiscipline l{};
    l.Ident = Entier(f, "IDENT");
    const std::string code = Texte(f, "CODE", 8);
    const std::string libelle = Texte(f, "LIBELLE", 15);
    l.Code.Affecter(code);
    l.Libelle.Affecter(libelle);
    l.Discipline = IdentDisciplineDeCode(code);
    // The code alone identifies a discipline, so a blank code creates nothing even when there is a
    // label. The guard restores the cursor only after the new ident has been read.
    if (l.Discipline == 0 && !Rogne(code).empty() && UniteDisciplines().Table()) {
        TPositionSauvee garde(UniteDisciplines().Table());
        if (CreerDiscipline(code, libelle)) l.Discipline = DisciplineCourante().Ident;
    }
    AjouterLigneImport(ImportDisciplines, l);
    return false;
}

bool LireProfesseurVyx(const FichierDBase& f) {
    // Rows whose count is not exactly 1 are passed over before anything is staged. An absence that
    // names such a teacher's ident then finds no row for it and keeps no base teacher.
    if (Entier(f, "NBOCCUR") != 1) return false;
    LigneImportProfesseur l{};
    l.NombreOccurrences = 1;
    const std::string nom = Texte(f, "NOM", 30), prenom = Texte(f, "PRENOM", 16);
    l.Nom.Affecter(nom);
    l.Prenom.Affecter(prenom);
    l.Ident = Entier(f, "IDENT");
    l.Civilite = Entier(f, "CIVILITE");
    // The search uses the names as cut above, to 30 and 16 characters.
    l.Professeur = ProfesseursChercherIdentCourant(nom, prenom);
    if (f.ChampExiste("EMAIL")) l.Courriel.Affecter(Texte(f, "EMAIL", 50));
    if (f.ChampExiste("ADRESSE")) l.Adresse1.Affecter(Texte(f, "ADRESSE", 32));
    // Read after ADRESSE on purpose of order: when a file has both fields, ADRESSE1 replaces the
    // first line.
    if (f.ChampExiste("ADRESSE1")) l.Adresse1.Affecter(Texte(f, "ADRESSE1", 32));
    if (f.ChampExiste("ADRESSE2")) l.Adresse2.Affecter(Texte(f, "ADRESSE2", 32));
    if (f.ChampExiste("ADRESSE3")) l.Adresse3.Affecter(Texte(f, "ADRESSE3", 32));
    if (f.ChampExiste("ADRESSE4")) l.Adresse4.Affecter(Texte(f, "ADRESSE4", 32));
    if (f.ChampExiste("CODEPOSTAL")) l.CodePostal.Affecter(Texte(f, "CODEPOSTAL", 10));
    if (f.ChampExiste("VILLE")) l.Ville.Affecter(Texte(f, "VILLE", 30));
    // A town found by its ident replaces the plain VILLE text; when no staged town has that ident,
    // the text read above stays. The towns' file must therefore have been read before the
    // teachers'.
    if (f.ChampExiste("IVILLE")) {
        l.IdentVille = Entier(f, "IVILLE");
        LigneImportVille ville{};
        if (LigneImportParIdent(ImportVilles, l.IdentVille, ville)) l.Ville = ville.Libelle;
    }
    if (f.ChampExiste("IPAYS")) l.IdentPays = Entier(f, "IPAYS");
    bool premierPortable = false;
    if (f.ChampExiste("NUMEROTEL1")) {
        const std::string numero = Texte(f, "NUMEROTEL1", 20);
        // The first number chooses its own slot and the second takes the other, so neither
        // overwrites the other. With "0612345678" first, the second goes to Telephone; with
        // "0112345678" first, the second goes to TelephonePortable whatever its prefix.
        premierPortable = EstNumeroPortable(numero);
        (premierPortable ? l.TelephonePortable : l.Telephone).Affecter(numero);
    }
    if (f.ChampExiste("NUMEROTEL2")) (premierPortable ? l.Telephone : l.TelephonePortable).Affecter(Texte(f, "NUMEROTEL2", 20));
    // Must follow both telephone fields, since it depends on the mobile slot being filled. Without
    // a mobile number the field is not even read, so a bad value in it cannot end the reading.
    if (f.ChampExiste("ACCEPTESMS") && l.TelephonePortable.Longueur > 0) l.AccepteSMS = Entier(f, "ACCEPTESMS");
    if (f.ChampExiste("DISCIPLINE")) l.Discipline = Entier(f, "DISCIPLINE");
    if (f.ChampExiste("NUMINSEE")) l.NumeroIdentification.Affecter(Texte(f, "NUMINSEE", 16));
    AjouterLigneImport(ImportProfesseurs, l);
    return false;
}

bool LireMotifAbsenceVyx(const FichierDBase& f) {
    LigneImportMotifAbsence l{};
    l.Ident = Entier(f, "IDENT");
    const std::string motif = f.LireChaine("MOTIF");
    // The two words are compared exactly, case included. Any other reason is skipped with no
    // staged row, and an absence that refers to it keeps its file ident but gets no base reason.
    if (motif == "Personnel") l.Genre = 1;
    else if (motif == "Administratif") l.Genre = 0;
    else return false;
    // Unlike a subject's colour, one present in the file is kept whatever its sign; only a missing
    // field gives 0xFFFF.
    l.Couleur = f.ChampExiste("COULEUR") ? uint32_t(Entier(f, "COULEUR")) : 0xFFFFu;
    const std::string libelle = Texte(f, "LIBELLE", 50);
    l.Libelle.Affecter(libelle);
    if (UniteMotifsAbsenceProfesseur().Table()) {
        TPositionSauvee garde(UniteMotifsAbsenceProfesseur().Table());
        // The base is searched with the first 25 characters, while the row keeps up to 50: two
        // labels that differ only after the 25th find the same base reason.
        if (MotifsAbsenceProfesseurTrouverParLibelle(libelle.substr(0, 25))) l.Motif = MotifAbsenceProfesseurCourant().Ident;
    }
    AjouterLigneImport(ImportMotifsAbsence, l);
    return false;
}

bool LireAbsenceProfesseurVyx(const FichierDBase& f, const ContexteLectureVyx& contexte) {
    LigneImportAbsenceProfesseur l{};
    l.Ident = Entier(f, "IDENT");
    // The teacher is either in a field of his own or in a general resource field that GENRE
    // qualifies. For another GENRE the ident keeps its initial value, and the row is still staged.
    if (f.ChampExiste("PROFESSEUR")) l.IdentProfesseur = Entier(f, "PROFESSEUR");
    else if (f.LireChaine("GENRE") == "Professeur") l.IdentProfesseur = Entier(f, "RESSOURCE");
    LigneImportProfesseur professeur{};
    // This lookup and those of the reason, subject and substitute read the staging stores, so
    // those files must be read before the absences.
    if (LigneImportParIdent(ImportProfesseurs, l.IdentProfesseur, professeur)) l.Professeur = professeur.Professeur;
    l.IdentMotif = Entier(f, "MOTIF");
    LigneImportMotifAbsence motif{};
    if (LigneImportParIdent(ImportMotifsAbsence, l.IdentMotif, motif)) l.Motif = motif.Motif;
    // A context without a grid of its own falls back on the base's places per hour. The 64-bit
    // type keeps the products below from overflowing on large field values.
    const int64_t parHeure = contexte.PlacesParHeure > 0 ? contexte.PlacesParHeure : GrilleHoraireBase.PlacesParHeure;
    // The field counts sixtieths of an hour. Multiplying first keeps the part of the hour: with 4
    // places per hour, 510 gives 2040 / 60 = 34, where dividing first would give 8 * 4 = 32. The
    // division drops any remainder, so 517 gives 34 too.
    l.PremierePlace = int32_t(int64_t(Entier(f, "DEBUT")) * parHeure / 60);
    l.DernierePlace = int32_t(int64_t(Entier(f, "FIN")) * parHeure / 60);
    if (f.ChampExiste("MATIERE")) {
        l.IdentMatiere = Entier(f, "MATIERE");
        LigneImportMatiere matiere{};
        // A subject that is not staged, or is staged with an empty label, counts as no subject,
        // and its ident is cleared as well.
        if (LigneImportParIdent(ImportMatieres, l.IdentMatiere, matiere) && matiere.Libelle.Longueur > 0) l.Matiere = matiere.Matiere;
        else l.IdentMatiere = 0;
    }
    if (f.ChampExiste("REMPLACANT")) {
        const int32_t remplacant = Entier(f, "REMPLACANT");
        // A positive value is a teacher's ident, kept even when no staged teacher has it. The
        // values -1 and -2 are not idents and are copied unchanged into both fields; 0 and other
        // negatives leave both untouched.
        if (remplacant > 0) {
            l.IdentRemplacant = remplacant;
            LigneImportProfesseur r{};
            // The base ident is converted to signed because the same field also holds -1 and -2.
            if (LigneImportParIdent(ImportProfesseurs, remplacant, r)) l.Remplacant = int32_t(r.Professeur);
        } else if (remplacant == -1 || remplacant == -2) {
            l.IdentRemplacant = l.Remplacant = remplacant;
        }
    }
    AjouterLigneImport(ImportAbsencesProfesseurs, l);
    return false;
}

bool LireClasseVyx(const FichierDBase& f) {
    LigneImportClasse l{};
    const std::string nom = Texte(f, "NOM", 30);
    l.Nom.Affecter(nom);
    l.Ident = Entier(f, "IDENT");
    // The level and the two main teachers stay idents of the product's files; nothing here turns
    // them into base idents.
    l.Niveau = Entier(f, "NIVEAUCP");
    l.ProfesseurPrincipal1 = Entier(f, "PPRINCIP1");
    l.ProfesseurPrincipal2 = Entier(f, "PPRINCIP2");
    if (UniteClasses().Table()) {
        Classe cherche{};
        // The name goes through the same field type as the base's, so both sides of the comparison
        // have the same form and width.
        cherche.Nom.Affecter(nom);
        UniteClasses().Parcourir(0, [&] {
            const Classe& c = ClasseCourante();
            // Historical classes are passed over, so a former class of the same name is not taken
            // for the current one. With no match, Classe keeps its initial value.
            if (c.Historique || ComparerChaineCourte(&c.Nom, &cherche.Nom, sizeof cherche.Nom) != 0) return false;
            l.Classe = c.Ident;
            return true;
        });
    }
    if (f.ChampExiste("NCAL")) l.Calendrier = Entier(f, "NCAL");
    if (f.ChampExiste("NRNE")) l.NumeroEtablissement.Affecter(Texte(f, "NRNE", 20));
    // The pupils' reader accepts a class ident only if it finds its row here, so the classes must
    // be staged before the pupils.
    AjouterLigneImport(ImportClasses, l);
    return false;
}

bool LireGroupeVyx(const FichierDBase& f) {
    LigneImportGroupe l{};
    const std::string nom = Texte(f, "NOM", 16);
    l.Nom.Affecter(nom);
    l.Ident = Entier(f, "IDENT");
    l.Groupe = GroupeIdentParNom(nom);
    // A pupil's IG1, IG2 and following fields are matched to these rows by Ident, and a group with
    // no row is skipped there. The row is staged even when the base does not know the name.
    AjouterLigneImport(ImportGroupes, l);
    return false;
}

bool LirePartitionVyx(const FichierDBase& f) {
    LigneImportPartition l{};
    l.Ident = Entier(f, "IDENT");
    // The link is the file's class ident. A part points to its partition in the same way, so the
    // chain from part to class can be followed in the staging stores without the base.
    l.Classe = Entier(f, "CLASSE");
    l.Nom.Affecter(Texte(f, "NOM", 12));
    AjouterLigneImport(ImportPartitions, l);
    return false;
}

bool LireSalleVyx(const FichierDBase& f) {
    LigneImportSalle l{};
    l.Ident = Entier(f, "IDENT");
    l.Nom.Affecter(Texte(f, "NOM", 255));
    AjouterLigneImport(ImportSalles, l);
    return false;
}

bool LirePartieVyx(const FichierDBase& f) {
    LigneImportPartie l{};
    l.Ident = Entier(f, "IDENT");
    l.Nom.Affecter(Texte(f, "NOM", 30));
    l.Partition = Entier(f, "PARTITION");
    AjouterLigneImport(ImportParties, l);
    return false;
}

bool LireRelationRessourceVyx(const FichierDBase& f) {
    LigneImportRelationRessources l{};
    l.Ident = Entier(f, "IDENT");
    const std::string genre1 = f.LireChaine("GENRE1");
    // The kind is stored as a number: 1 for a group, 2 for a class and 3, on the second side only,
    // for a part. Another word skips the row.
    if (genre1 == "Classe") l.GenreRessource1 = 2;
    else if (genre1 == "Groupe") l.GenreRessource1 = 1;
    else return false;
    l.Ressource1 = Entier(f, "RESSOURCE1");
    const std::string genre2 = f.LireChaine("GENRE2");
    // A class is accepted in second place only behind a group. The pairs staged are thus group and
    // class, group and part, class and part; two classes, or a group in second place, are dropped.
    if (genre2 == "Classe" && l.GenreRessource1 == 1) l.GenreRessource2 = 2;
    else if (genre2 == "PartieDivision") l.GenreRessource2 = 3;
    else return false;
    l.Ressource2 = Entier(f, "RESSOURCE2");
    l.Partition = Entier(f, "PARTITION");
    AjouterLigneImport(ImportRelationsRessources, l);
    return false;
}

bool LirePaysVyx(const FichierDBase& f) {
    const int32_t ident = f.ChampExiste("IDENT") ? Entier(f, "IDENT") : 0;
    const std::string code = Texte(f, "CODE", 3), nom = Texte(f, "NOM", 30), nationalite = Texte(f, "NAT", 30);
    if (!UnitePays().Table()) return false;
    // Creation is tried first. If it answers false the country is sought by name, then by
    // nationality, so a match on the name wins. Each successful way leaves the country current for
    // the ident read below.
    bool trouve = CreerPays(code, nom, nationalite);
    if (!trouve) trouve = PaysTrouverParNom(nom);
    if (!trouve) trouve = PaysTrouverParNationalite(nationalite);
    // Without an IDENT field the country may still be created in the base, but no row is staged,
    // as no other file could refer to it.
    if (trouve && ident != 0) {
        LigneImportPays l{};
        l.Ident = ident;
        l.Pays = PaysCourant().Ident;
        AjouterLigneImport(ImportPays, l);
    }
    return false;
}

bool LireLieuVyx(const FichierDBase& f) {
    const int32_t numero = Entier(f, "NDEP");
    const std::string pays = f.LireChaine("PAYS");
    const std::string libelle = Texte(f, "LIBELLE", 30);
    if (!UniteLieux().Table()) return false;
    uint32_t departement = 0, numeroPays = 0;
    // The range keeps the code to the two digits that the three-byte buffer holds with its
    // terminator: 5 becomes "05", 75 stays "75". An unknown department is not created here and
    // stays 0.
    if (numero > 0 && numero < 100 && UniteDepartements().Table()) {
        TPositionSauvee garde(UniteDepartements().Table());
        char code[3];
        std::snprintf(code, sizeof code, "%02d", int(numero));
        if (DepartementsTrouverParCode(code)) departement = NumeroCourant(UniteDepartements());
    }
    if (!pays.empty() && UnitePays().Table()) {
        TPositionSauvee garde(UnitePays().Table());
        if (PaysTrouverParNom(pays)) numeroPays = NumeroCourant(UnitePays());
    }
    // Called even when the department or the country was not found; 0 then stands for none.
    CreerLieu(departement, numeroPays, libelle);
    return false;
}

bool LireVilleVyx(const FichierDBase& f, const ContexteLectureVyx& contexte) {
    LigneImportVille l{};
    l.Ident = Entier(f, "IDENT");
    const std::string libelle = Texte(f, "LIBELLE", 30);
    l.Libelle.Affecter(libelle);
    AjouterLigneImport(ImportVilles, l);
    // The town is staged in any case; only with this flag does it also become a place of the base.
    if (!contexte.VersionVyx14 || !UniteLieux().Table()) return false;
    const uint32_t departement = f.ChampExiste("CODEDPT") ? ChercherDepartementParCode(f.LireChaine("CODEDPT")) : 0;
    if (ChercherLieuParLibelle(libelle)) {
        // Only an empty department is filled in: a place that already has one keeps it, whatever
        // the file says.
        if (LieuCourant().Departement == 0 && departement != 0) ModifierDepartementLieu(departement);
    } else {
        CreerLieu(departement, 0, libelle);
    }
    return false;
}

bool LireMefVyx(const FichierDBase& f) {
    const int32_t ident = Entier(f, "IDENT");
    const std::string code = Texte(f, "CODE"), code2 = Texte(f, "CODE2");
    std::string libelle = Texte(f, f.ChampExiste("LIBELLEL") ? "LIBELLEL" : "INTITULEL");
    // The short label serves only when the long one is empty. Each has two possible field names,
    // chosen by what the file contains.
    if (libelle.empty()) libelle = Texte(f, f.ChampExiste("INTITULEC") ? "INTITULEC" : "LIBELLEC");
    if (code.empty() || libelle.empty() || !UniteMefs().Table()) return false;
    bool trouve = CreerMef(code, code2, libelle);
    // When creation answers false, the existing record is accepted only if its label also equals
    // the file's, compared in stored form. Otherwise no row is staged, and pupils with this ident
    // get no MEF from it.
    if (!trouve && MefsChercherParCodes(code, code2)) {
        Mef cherche{};
        cherche.Libelle.Affecter(libelle);
        trouve = MefCourant().Libelle.Texte() == cherche.Libelle.Texte();
    }
    if (trouve) {
        LigneImportMef l{};
        l.Ident = ident;
        // This is a record number, not an ident: the pupils' reader copies it straight into the
        // pupil's record, whereas a regime's ident is first converted to a number.
        l.Mef = NumeroCourant(UniteMefs());
        AjouterLigneImport(ImportMefs, l);
    }
    return false;
}

bool LireRelationClasseMefVyx(const FichierDBase&) { return false; }

bool LireCalendrierVyx(const FichierDBase& f) {
    const int32_t ident = Entier(f, "NCAL");
    const std::string nom = f.LireChaine("NOM");
    const int32_t periodes = Entier(f, "NP");
    // The limit depends on the kind: "T" with 4 periods is staged, "S" with 4 is skipped. Any
    // other name is skipped whatever its count.
    if (!((nom == "T" && periodes <= 4) || (nom == "S" && periodes <= 3))) return false;
    LigneImportCalendrier l{};
    l.Ident = ident;
    l.GenrePeriode.Affecter(nom);
    AjouterLigneImport(ImportCalendriers, l);
    return false;
}

bool LireEtablissementVyx(const FichierDBase& f) {
    IdentiteEtablissementImport e;
    e.Nom = Texte(f, "NOM");
    e.Adresse = Texte(f, "ADR");
    e.Numero = Texte(f, "NUM", 8);
    e.CodePostal = Texte(f, "CP", 10);
    e.Ville = Texte(f, "VILLE", 30);
    e.Academie = Texte(f, "ACA", 30);
    e.Departement = Texte(f, "DEP", 40);
    e.TelSecretariat = Texte(f, "SEC", 20);
    e.TelScolarite = Texte(f, "SCO", 20);
    e.Fax = Texte(f, "FAX", 20);
    // Written directly to the administration data for each record read, with no staging row.
    AdministrationDonnees.EcrireIdentiteEtablissement(e);
    return false;
}

// Chooses a reader by exact file name and sets no reading order. That is the caller's to keep:
// towns before teachers, and teachers, reasons and subjects before absences.
TLecteurImport LecteurReferenceVyx(const std::string& fichier, const ContexteLectureVyx& contexte) {
    using Simple = bool (*)(const FichierDBase&);
    static const std::map<std::string, Simple> kSimples = {
        {"VYX_CIVILITE.DBF", LireCiviliteVyx},
        {"VYX_NIVEAU.DBF", LireNiveauVyx},
        {"VYX_JOURFERIE.DBF", LireJourFerieVyx},
        {"VYX_REGIME.DBF", LireRegimeVyx},
        {"VYX_MATIERE.DBF", LireMatiereVyx},
        {"VYX_DISCIPLINE.DBF", LireDisciplineVyx},
        {"VYX_PROFESSEUR.DBF", LireProfesseurVyx},
        {"VYX_MOTIFDABSENCE.DBF", LireMotifAbsenceVyx},
        {"VYX_CLASSE.DBF", LireClasseVyx},
        {"VYX_GROUPE.DBF", LireGroupeVyx},
        {"VYX_PARTITION.DBF", LirePartitionVyx},
        {"VYX_SALLE.DBF", LireSalleVyx},
        {"VYX_PARTIE.DBF", LirePartieVyx},
        {"VYX_RELATIONRESSOURCE.DBF", LireRelationRessourceVyx},
        {"VYX_PAYS.DBF", LirePaysVyx},
        {"VYX_LIEU.DBF", LireLieuVyx},
        {"VYX_MEF.DBF", LireMefVyx},
        {"VYX_RELATIONCLASSEMEF.DBF", LireRelationClasseMefVyx},
        {"VYX_CALENDRIER.DBF", LireCalendrierVyx},
        {"VYX_ETAB.DBF", LireEtablissementVyx},
    };
    // These two readers need the context, so they are kept out of the table of plain functions.
    // The lambda holds its own copy, and the reader stays valid after the caller's context is
    // gone.
    if (fichier == "VYX_VILLE.DBF") return [contexte](const FichierDBase& f) { return LireVilleVyx(f, contexte); };
    if (fichier == "VYX_ABSENCE.DBF") return [contexte](const FichierDBase& f) { return LireAbsenceProfesseurVyx(f, contexte); };
    const auto it = kSimples.find(fichier);
    // An empty reader tells the caller that the name is not one of the reference files.
    if (it == kSimples.end()) return {};
    return it->second;
}

} // namespace tvl
