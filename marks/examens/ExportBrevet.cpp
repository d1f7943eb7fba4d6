#include "marks/examens/ExportBrevet.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "basefile/EngagementEnregistrement.h"
#include "basefile/ReglagesEntete.h"
#include "basefile/FluxFichierBase.h"
#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetFile.h"
#include "recordstore/Piles.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/personnes/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/UniteTable.h"

namespace tvl {

uint8_t OptionExportHistoireGeo() { return LireParametresExamenBase().ExportHistoireGeo; }
uint8_t OptionExportOptionsQuatrieme() { return LireParametresExamenBase().ExportOptionsQuatrieme; }

void FixerOptionExportHistoireGeo(uint8_t option) { ModifierParametreExamenBase(&ParametresExamenBase::ExportHistoireGeo, option); }
void FixerOptionExportOptionsQuatrieme(uint8_t option) {
    ModifierParametreExamenBase(&ParametresExamenBase::ExportOptionsQuatrieme, option);
}

MoyennesExportBrevet::MoyennesExportBrevet()
    : Moyenne(MoyenneAnneeEleveMetaMatiere), NoteExamen([](uint32_t metaMatiere, uint32_t classe) {
          TNote note = kNoteSansValeur;
          NoteExamenEleveMetaMatiere(metaMatiere, note, classe);
          return note;
      }) {}
MoyennesExportBrevet MoyennesExport;

namespace {

TTableStockage* Lignes = nullptr;
TTableStockage* Fiches = nullptr;
LongSet Corrigees{};

LigneExportBrevet& L() { return EnregistrementCourant<LigneExportBrevet>(Lignes); }
FicheIncompleteBrevet& F() { return EnregistrementCourant<FicheIncompleteBrevet>(Fiches); }
TTableStockage* TE() { return UniteEleves().Table(); }

constexpr TNote kDixPoints = kNoteDix;

// ---------------------------------------------------------------- tables

void DefinirLignes() {
    if (Lignes) StockageLibererTable(Lignes);
    Lignes = nullptr;
    StockageCreerTable(Lignes, 0, sizeof(LigneExportBrevet), 5);
    const LigneExportBrevet& b = L();
    StockageDefinirIndex(Lignes, 1, 3, true);
    StockageDefinirPartieCle(Lignes, 1, 1, &b.Identifiant, sizeof b.Identifiant, ComparerChaineCourte);
    StockageDefinirPartieCle(Lignes, 1, 2, &b.Total, 1, ComparerOctet);
    StockageDefinirPartieCle(Lignes, 1, 3, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirIndex(Lignes, 2, 2, false);
    StockageDefinirPartieCle(Lignes, 2, 1, &b.Total, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(Lignes, 2, 2, &b.Identifiant, sizeof b.Identifiant, ComparerChaineCourte);
    StockageDefinirIndex(Lignes, 3, 5, false);
    StockageDefinirPartieCle(Lignes, 3, 1, &b.Affichee, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(Lignes, 3, 2, &b.Exclue, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(Lignes, 3, 3, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(Lignes, 3, 4, &b.Total, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(Lignes, 3, 5, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirIndex(Lignes, 4, 2, false);
    StockageDefinirPartieCle(Lignes, 4, 1, &b.Affichee, 1, ComparerOctet);
    StockageDefinirPartieCle(Lignes, 4, 2, &b.Total, 1, ComparerOctet);
    StockageDefinirIndex(Lignes, 5, 2, false);
    StockageDefinirPartieCle(Lignes, 5, 1, &b.Identifiant, sizeof b.Identifiant, ComparerChaineCourte);
    StockageDefinirPartieCle(Lignes, 5, 2, &b.Manquante, 1, ComparerOctet);
}

void DefinirFiches() {
    if (Fiches) StockageLibererTable(Fiches);
    Fiches = nullptr;
    StockageCreerTable(Fiches, 0, sizeof(FicheIncompleteBrevet), 3);
    const FicheIncompleteBrevet& b = F();
    StockageDefinirIndex(Fiches, 1, 3, true);
    StockageDefinirPartieCle(Fiches, 1, 1, &b.Affichee, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(Fiches, 1, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(Fiches, 1, 3, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirIndex(Fiches, 2, 2, false);
    StockageDefinirPartieCle(Fiches, 2, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(Fiches, 2, 2, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirIndex(Fiches, 3, 5, false);
    StockageDefinirPartieCle(Fiches, 3, 1, &b.Affichee, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(Fiches, 3, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(Fiches, 3, 3, &b.LigneA2, 1, ComparerOctet);
    StockageDefinirPartieCle(Fiches, 3, 4, &b.LigneB2I, 1, ComparerOctet);
    StockageDefinirPartieCle(Fiches, 3, 5, &b.Matiere, 4, ComparerCardinal);
}

// ---------------------------------------------------------------- the current pupil's sheet

// The pupil, his class and his exam while a sheet is built.
struct Contexte {
    uint32_t Eleve = 0;    // position in the pupils' index 2
    uint32_t Classe = 0;
    uint32_t Examen = 0;
    std::string Identifiant;
    TListeNotes Notes;
};
Contexte Ctx;

RelationExamenMetaMatiere& R() { return RelationExamenMetaMatiereCourante(); }
std::string CodeRelation() { return R().Code.Texte(); }
bool Derogation() { return EleveCourant().DrapeauExamen != 0; }
bool EstHistoireGeo(const std::string& code) { return code == "121" || code == "122"; }

bool NoteManquanteRelationBrevet() {
    const TNote m = MoyennesExport.Moyenne(R().MetaMatiere, Ctx.Classe);
    const bool vide = !NoteEstRenseignee(m);
    const std::string code = CodeRelation();
    if (Derogation()) return vide;
    if ((code == "110" || code == "111") && ExamenScolaireEstAvecDecouverteProfessionnelle(Ctx.Examen)) return vide;
    if (code == "113") return vide;
    return vide || (m == kNoteNonNote && !RelationExamenMetaMatiereAdmetNonNote());
}

bool RelationBrevetManquante(void*) {
    const std::string code = CodeRelation();
    if (code == "114") return LireEvaluationB2IEleveCourant() == 0;
    if (code == "115") return !ExamenScolaireEstSciencesPhysiques(Ctx.Examen) && LireEvaluationA2EleveCourant() == 0;
    if (EstHistoireGeo(code) && OptionExportHistoireGeo() != 1) return false;
    if (OptionExportOptionsQuatrieme() && !ExamenScolaireEstAvecGrecOuDP3(Ctx.Examen) && (code == "113" || R().Facultative))
        return !Derogation();
    return NoteManquanteRelationBrevet();
}

bool AjouterLigneExportBrevet(void*) {
    const std::string code = CodeRelation();
    if (EstHistoireGeo(code) && OptionExportHistoireGeo() == 0) return false;
    if (code == "115" && ExamenScolaireEstSciencesPhysiques(Ctx.Examen)) return false;
    std::memset(&L(), 0, sizeof(LigneExportBrevet));
    LigneExportBrevet& l = L();
    l.Identifiant.Affecter(Ctx.Identifiant);
    l.Eleve = Ctx.Eleve;
    l.MetaMatiere = R().MetaMatiere;
    l.Code.Affecter(code);
    if (code == "114") {
        l.EvaluationB2I = LireEvaluationB2IEleveCourant();
        l.Manquante = l.EvaluationB2I == 0;
    } else if (code == "115") {
        l.EvaluationA2 = LireEvaluationA2EleveCourant();
        l.Manquante = l.EvaluationA2 == 0;
    } else {
        const TNote m = MoyennesExport.NoteExamen(R().MetaMatiere, Ctx.Classe);
        uint32_t valeur = m;
        if (R().Facultative && !R().HorsTotal) {
            // Only the points above 10.00 count.
            if (NoteEstNumerique(m)) valeur = m > kDixPoints ? NoteEcart(m, kDixPoints) : 0;
        } else if (NoteEstNumerique(m) && R().Coefficient != kNoteUn) {
            valeur = NoteCumulMultiplier(m, R().Coefficient);
        }
        l.Valeur = valeur;
        l.Manquante = valeur == kNoteSansValeur || valeur == kNoteSansValeurEncore ||
                      (valeur == kNoteNonNote && !RelationExamenMetaMatiereAdmetNonNote());
        if (l.Manquante && EstHistoireGeo(code) && OptionExportHistoireGeo() == 2) return false;
    }
    const bool horsTotal = R().HorsTotal != 0;
    const bool facultative = R().Facultative != 0;
    const uint32_t valeur = l.Valeur;
    if (StockageAjouterRecord(Lignes) && !horsTotal)
        ListeNotesAjouter(TNote(valeur > 0xFFFF ? kNoteMaximum : valeur), kNoteUn, false, false, facultative, kNoteVingt,
                          false, Ctx.Notes);
    return false;
}

void AjouterTotalExportBrevet() {
    std::memset(&L(), 0, sizeof(LigneExportBrevet));
    L().Identifiant.Affecter(Ctx.Identifiant);
    L().Manquante = 1;
    StockageChercherCle(Lignes, 5);
    const bool trouvee = StockageStatut == 1;
    std::memset(&L(), 0, sizeof(LigneExportBrevet));
    LigneExportBrevet& l = L();
    l.Identifiant.Affecter(Ctx.Identifiant);
    l.Eleve = Ctx.Eleve;
    l.Code.Affecter("TOT");
    l.Total = 1;
    l.Affichee = 1;
    l.Manquante = trouvee;
    l.Exclue = trouvee;
    l.Valeur = ListeNotesSommePonderee(Ctx.Notes, true);
    StockageAjouterRecord(Lignes);
    if (!trouvee) return;
    // A missing row: the pupil's whole sheet stays out of the file.
    TPositionSauvee position(Lignes);
    const std::string identifiant = Ctx.Identifiant;
    std::memset(&L(), 0, sizeof(LigneExportBrevet));
    L().Identifiant.Affecter(identifiant);
    StockageChercherCle(Lignes, 1);
    for (bool ok = StockageStatut > 0; ok && L().Identifiant.Texte() == identifiant; ok = StockageAllerAuSuivant(Lignes, 1)) {
        if (L().Exclue) continue;
        L().Exclue = 1;
        StockageModifierRecord(Lignes);
    }
}

uint32_t PositionMetaMatiere(uint32_t metaMatiere) {
    TTableStockage* t = UniteMetaMatieres().Table();
    return t && metaMatiere ? StockagePositionDuRecord(t, metaMatiere, 2) : 0;
}

// The pupil's head row made current; False when he has none.
bool AllerALaTete(uint32_t eleve) {
    std::memset(&F(), 0, sizeof(FicheIncompleteBrevet));
    F().Affichee = 1;
    F().Eleve = eleve;
    StockageChercherCle(Fiches, 1);
    return StockageStatut == 1;
}

bool AjouterLigneFicheIncomplete(void*) {
    const std::string code = CodeRelation();
    if (EstHistoireGeo(code) && OptionExportHistoireGeo() != 1) return false;
    if (code == "115" && ExamenScolaireEstSciencesPhysiques(Ctx.Examen)) return false;
    std::memset(&F(), 0, sizeof(FicheIncompleteBrevet));
    FicheIncompleteBrevet& f = F();
    f.Identifiant.Affecter(Ctx.Identifiant);
    f.Examen = Ctx.Examen;
    f.Eleve = Ctx.Eleve;
    f.Matiere = PositionMetaMatiere(R().MetaMatiere);
    f.LigneMatiere = 1;
    if (code == "114") {
        f.LigneB2I = 1;
        f.EvaluationB2I = LireEvaluationB2IEleveCourant();
        f.Manquante = f.EvaluationB2I == 0;
    } else if (code == "115") {
        f.LigneA2 = 1;
        f.EvaluationA2 = LireEvaluationA2EleveCourant();
        f.Manquante = f.EvaluationA2 == 0;
    } else {
        f.Note = MoyennesExport.Moyenne(R().MetaMatiere, Ctx.Classe);
        f.Manquante = NoteManquanteRelationBrevet();
    }
    StockageAjouterRecord(Fiches);
    if (AllerALaTete(Ctx.Eleve)) {
        F().Manquante = 1;
        StockageModifierRecord(Fiches);
    } else {
        std::memset(&F(), 0, sizeof(FicheIncompleteBrevet));
        F().Identifiant.Affecter(Ctx.Identifiant);
        F().Examen = Ctx.Examen;
        F().Eleve = Ctx.Eleve;
        F().Affichee = 1;
        F().Manquante = 1;
        F().Classe = Ctx.Classe;
        StockageAjouterRecord(Fiches);
    }
    return false;
}

void AjouterTete() {
    std::memset(&F(), 0, sizeof(FicheIncompleteBrevet));
    F().Identifiant.Affecter(Ctx.Identifiant);
    F().Examen = Ctx.Examen;
    F().Eleve = Ctx.Eleve;
    F().Affichee = 1;
    F().Classe = Ctx.Classe;
    StockageAjouterRecord(Fiches);
}

// The export rows and the total of the pupil, the exam current.
void AjouterLignesExportees() {
    ExamenScolaireParcourirMetaMatieres(AjouterLigneExportBrevet, nullptr);
    AjouterTotalExportBrevet();
}

// The current pupil's sheet, in the current class.
void ConstruireFiche() {
    const Eleve& e = EleveCourant();
    Ctx.Eleve = StockagePositionDuRecord(TE(), StockageNumeroRecordCourant(TE()), 2);
    Ctx.Classe = NumeroCourant(UniteClasses());
    Ctx.Examen = e.ExamenScolaire;
    Ctx.Identifiant = e.NumeroNational.Texte();
    ListeNotesInitialiser(Ctx.Notes);
    bool exportable = true;
    if (Ctx.Identifiant.empty() || Ctx.Examen == 0) {
        AjouterTete();
        exportable = false;
    }
    if (Ctx.Examen != 0 && UniteExamensScolaires().Table()) {
        TPositionSauvee position(UniteExamensScolaires().Table());
        if (StockageAllerAuRecord(UniteExamensScolaires().Table(), Ctx.Examen)) {
            if (ExamenScolaireParcourirMetaMatieres(RelationBrevetManquante, nullptr))
                ExamenScolaireParcourirMetaMatieres(AjouterLigneFicheIncomplete, nullptr);
            else if (exportable)
                AjouterLignesExportees();
        }
    }
    ListeNotesLiberer(Ctx.Notes);
}

bool ConstruireEleve(void*) {
    // A pupil who changed class is built once, under his class of the school year.
    if (EleveCourantEstDansClasseCourante()) ConstruireFiche();
    return false;
}

bool ConstruireClasse(void*) {
    const double debut = PremiereDateAnneeRelations();
    ClasseParcourirEleves(ConstruireEleve, nullptr, false, debut, debut + 364);
    return false;
}

uint32_t NiveauTroisieme() {
    if (!UniteNiveaux().Table()) return 0;
    TPositionSauvee position(UniteNiveaux().Table());
    return NiveauTrouverParLibelle("3EME") ? NumeroCourant(UniteNiveaux()) : 0;
}

// ---------------------------------------------------------------- the file

// "00.00" below 100 points, "000.00" from 100, cut to 6 characters.
std::string TexteTotal(TNoteCumul points) {
    char texte[32];
    std::snprintf(texte, sizeof texte, NoteCumulUnites(points) >= 100 ? "%03u.%02u" : "%02u.%02u",
                  unsigned(NoteCumulUnites(points)), unsigned(NoteCumulCentiemes(points)));
    return std::string(texte).substr(0, 6);
}

std::string TexteValeur(const LigneExportBrevet& l) {
    std::string texte;
    const std::string code = l.Code.Texte();
    if (l.Total)
        texte = TexteTotal(l.Valeur);
    else if (code == "114")
        texte = CodeEvaluationB2I(l.EvaluationB2I);
    else if (code == "115")
        texte = CodeEvaluationA2(l.EvaluationA2);
    else
        texte = NoteEnTexte(TNote(l.Valeur > 0xFFFF ? kNoteMaximum : l.Valeur), true, true).substr(0, 5);
    const size_t virgule = texte.find(',');
    if (virgule != std::string::npos) texte[virgule] = '.';
    return texte;
}

bool LigneEcrite(const LigneExportBrevet& l) {
    if (l.Exclue) return false;
    const std::string code = l.Code.Texte();
    if (!l.Total && code == "114" && l.EvaluationB2I != 0) return true;
    if (!l.Total && code == "115" && l.EvaluationA2 != 0) return true;
    return l.Valeur != kNoteSansValeur && l.Valeur != kNoteSansValeurEncore;
}

// The whole file's bytes: every character as the single byte the base holds.
std::string ContenuFichier(int32_t& totaux) {
    std::string contenu;
    totaux = 0;
    if (!Lignes) return contenu;
    TPositionSauvee position(Lignes);
    for (bool ok = StockageAllerAuPremier(Lignes, 1); ok; ok = StockageAllerAuSuivant(Lignes, 1)) {
        const LigneExportBrevet& l = L();
        if (!LigneEcrite(l)) continue;
        contenu += l.Identifiant.Texte() + "|" + l.Code.Texte() + "|" + TexteValeur(l) + "|\r\n";
        if (l.Total) ++totaux;
    }
    return contenu;
}

void Message(const std::string& cle) { ControlesDonnees.AfficherMessage(TraduireCle(cle), std::string()); }

} // namespace

// ---------------------------------------------------------------- build

void ConstruireExportBrevet() {
    DefinirLignes();
    DefinirFiches();
    const uint32_t niveau = NiveauTroisieme();
    if (niveau == 0 || !UniteClasses().Table() || !TE()) return;
    TPositionSauvee pc(UniteClasses().Table()), pe(TE());
    NiveauParcourirClasses(niveau, ConstruireClasse, nullptr);
}

int32_t ExporterBrevetVersFichier(const std::string& nomFichier) {
    int32_t totaux = 0;
    const std::string contenu = ContenuFichier(totaux);
    // Written beside, pushed to the disk, then renamed over the target: a failure at any step
    // leaves the previous file as it was.
    const std::string provisoire = nomFichier + ".tmp";
    FluxFichierBase flux;
    if (PanneSimulee("creer", provisoire) != 0 || !flux.Ouvrir(provisoire, FluxFichierBase::Mode::Creation)) {
        Message("TvlIDNBErreurCreation");
        return -1;
    }
    bool ecrit = true;
    try {
        flux.Ecrire(contenu.data(), uint32_t(contenu.size()));
        ecrit = flux.Vider();
    } catch (const EEcritureFlux&) {
        ecrit = false;
    }
    ecrit = flux.Fermer() && ecrit;
    if (!ecrit || !RenommerFichier(provisoire, nomFichier)) {
        SupprimerFichier(provisoire);
        Message("TvlIDNBErreurEcriture");
        return -1;
    }
    const size_t barre = nomFichier.find_last_of('/');
    ViderDossier(barre == std::string::npos ? std::string(".") : nomFichier.substr(0, barre == 0 ? 1 : barre));
    Message(TraduireCle("TvlIDNBExportAReussi") + "\r" + TraduireCle("TvlIDNBMessageApresExport1") + " " +
            std::to_string(totaux) + " " + TraduireCle("TvlIDNBMessageApresExport2"));
    return totaux;
}

// ---------------------------------------------------------------- corrections

namespace {
// The current head row's pupil and exam made current; False when the pupil is gone.
bool AllerAuxDonneesDeLaTete(const FicheIncompleteBrevet& tete) {
    if (!TE() || !StockageAllerALaPosition(TE(), 2, tete.Eleve)) return false;
    Ctx.Eleve = tete.Eleve;
    Ctx.Classe = tete.Classe;
    Ctx.Examen = EleveCourant().ExamenScolaire;
    Ctx.Identifiant = EleveCourant().NumeroNational.Texte();
    return true;
}
} // namespace

void RecalculerFicheApresSerie() {
    if (!Fiches || !Lignes || StockageNumeroRecordCourant(Fiches) == 0) return;
    const FicheIncompleteBrevet tete = F();
    const uint32_t numeroTete = StockageNumeroRecordCourant(Fiches);
    TPositionSauvee pe(TE()), pc(UniteClasses().Table()), px(UniteExamensScolaires().Table()), pf(Fiches);
    if (!AllerAuxDonneesDeLaTete(tete) || Ctx.Examen == 0) return;
    if (!StockageAllerAuRecord(UniteExamensScolaires().Table(), Ctx.Examen)) return;
    ListeNotesInitialiser(Ctx.Notes);
    if (ExamenScolaireParcourirMetaMatieres(RelationBrevetManquante, nullptr)) {
        ExamenScolaireParcourirMetaMatieres(AjouterLigneFicheIncomplete, nullptr);
    } else if (tete.Identifiant.Longueur != 0) {
        StockageAllerAuRecord(UniteClasses().Table(), tete.Classe);
        LongSetAjouter(numeroTete, Corrigees);
        AjouterLignesExportees();
    }
    ListeNotesLiberer(Ctx.Notes);
}

void RecalculerFicheApresIdentifiant() {
    if (!Fiches || !Lignes || StockageNumeroRecordCourant(Fiches) == 0) return;
    const FicheIncompleteBrevet tete = F();
    if (tete.Examen == 0 || tete.Manquante) return;
    LongSetAjouter(StockageNumeroRecordCourant(Fiches), Corrigees);
    TPositionSauvee pe(TE()), pc(UniteClasses().Table()), px(UniteExamensScolaires().Table()), pf(Fiches);
    if (!AllerAuxDonneesDeLaTete(tete)) return;
    Ctx.Examen = tete.Examen;
    if (!StockageAllerAuRecord(UniteExamensScolaires().Table(), Ctx.Examen)) return;
    StockageAllerAuRecord(UniteClasses().Table(), tete.Classe);
    ListeNotesInitialiser(Ctx.Notes);
    AjouterLignesExportees();
    ListeNotesLiberer(Ctx.Notes);
}

void BasculerDetailFicheIncomplete() {
    if (!Fiches || StockageNumeroRecordCourant(Fiches) == 0 || F().LigneMatiere) return;
    const uint32_t eleve = F().Eleve;
    std::vector<uint32_t> lignes;
    {
        TPositionSauvee position(Fiches);
        for (bool ok = StockageAllerAuPremier(Fiches, 2); ok; ok = StockageAllerAuSuivant(Fiches, 2))
            if (F().Eleve == eleve && F().LigneMatiere) lignes.push_back(StockageNumeroRecordCourant(Fiches));
    }
    TPositionSauvee position(Fiches);
    for (uint32_t n : lignes)
        if (StockageAllerAuRecord(Fiches, n)) {
            F().Affichee = F().Affichee ? 0 : 1;
            StockageModifierRecord(Fiches);
        }
}

void BasculerDetailFicheExportee() {
    if (!Lignes || StockageNumeroRecordCourant(Lignes) == 0 || !L().Total) return;
    const std::string identifiant = L().Identifiant.Texte();
    std::vector<uint32_t> lignes;
    {
        TPositionSauvee position(Lignes);
        StockageAllerAuRecord(Lignes, StockageNumeroRecordCourant(Lignes));
        for (bool ok = StockageAllerAuPrecedent(Lignes, 1); ok && L().Identifiant.Texte() == identifiant;
             ok = StockageAllerAuPrecedent(Lignes, 1))
            lignes.push_back(StockageNumeroRecordCourant(Lignes));
    }
    TPositionSauvee position(Lignes);
    for (uint32_t n : lignes)
        if (StockageAllerAuRecord(Lignes, n)) {
            L().Affichee = L().Affichee ? 0 : 1;
            StockageModifierRecord(Lignes);
        }
}

// ---------------------------------------------------------------- counts and walks

uint32_t NombreFichesBrevetCompletes() {
    if (!Lignes) return 0;
    TPositionSauvee position(Lignes);
    // The total rows come first in index 2: their count is the first subject row's position less 1.
    uint32_t n = 0;
    bool ok = StockageAllerAuPremier(Lignes, 2);
    for (; ok && L().Total; ok = StockageAllerAuSuivant(Lignes, 2)) ++n;
    return ok ? n : 0;
}

uint32_t NombreFichesBrevetExclues() {
    if (!Lignes) return 0;
    uint32_t n = 0;
    ParcourirNumeros(Lignes, [&] {
        n += L().Total && L().Exclue;
        return false;
    });
    return n;
}

uint32_t NombreFichesBrevetIncompletes() {
    if (!Fiches) return 0;
    uint32_t n = 0;
    ParcourirNumeros(Fiches, [&] {
        n += !F().LigneMatiere;
        return false;
    });
    return n;
}

bool ChercherFicheExportee(const std::string& identifiant) {
    if (!Lignes) return false;
    std::memset(&L(), 0, sizeof(LigneExportBrevet));
    L().Total = 1;
    L().Identifiant.Affecter(identifiant.substr(0, 13));
    StockageChercherCle(Lignes, 2);
    if (StockageStatut == 1) return true;
    StockageAllerAuDernier(Lignes, 4);
    return false;
}

TTableStockage* TableLignesExportBrevet() { return Lignes; }
TTableStockage* TableFichesIncompletes() { return Fiches; }
LigneExportBrevet& LigneExportBrevetCourante() { return L(); }
FicheIncompleteBrevet& FicheIncompleteCourante() { return F(); }
LongSet& FichesCorrigees() { return Corrigees; }

bool LignesExportBrevetParcourir(RappelExportBrevet rappel, void* donnees) {
    return ParcourirNumeros(Lignes, [&] { return rappel(donnees); });
}
bool FichesIncompletesParcourir(RappelExportBrevet rappel, void* donnees) {
    return ParcourirNumeros(Fiches, [&] { return rappel(donnees); });
}

uint32_t LignesExportBrevetCompterAffichees() {
    uint32_t n = 0;
    ParcourirNumeros(Lignes, [&] {
        n += L().Affichee;
        return false;
    });
    return n;
}

uint32_t FichesIncompletesCompterAffichees() {
    uint32_t n = 0;
    ParcourirNumeros(Fiches, [&] {
        n += F().Affichee;
        return false;
    });
    return n;
}

void LignesExportBrevetLiberer() {
    if (Lignes) StockageLibererTable(Lignes);
    Lignes = nullptr;
}

void FichesIncompletesLiberer() {
    if (Fiches) StockageLibererTable(Fiches);
    Fiches = nullptr;
}

void InitialiserExportBrevet() {
    Lignes = nullptr;
    Fiches = nullptr;
    LongSetInitialiser(Corrigees);
}

void FinaliserExportBrevet() {
    LignesExportBrevetLiberer();
    FichesIncompletesLiberer();
    LongSetLiberer(Corrigees);
}

} // namespace tvl
