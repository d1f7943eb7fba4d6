#include "dialogs/ReglagesListeSelection.h"

#include <QApplication>
#include <QLocale>
#include <algorithm>
#include <utility>

#include "basefile/EnteteBase.h"
#include "basefile/FamillesTables.h"
#include "controls/EtatFenetre.h"
#include "controls/NotesPourEcrans.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/ListeSelection.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "tables/EtatBase.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/viescolaire/TvlActeursDossier.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/services/TvlRelationNiveauMetaMatiere.h"
#include "tables/services/TvlSurMatiere.h"

namespace tvl {

TablesPourEditeursListe TablesEditeursListe;

namespace {

using vcl::TRect;
// Les titres contre le bord droit et en haut, comme les libellés ; les cellules des éditeurs à gauche.
constexpr uint32_t kFormatTitreReglagesListeSelection = vcl::DT_RIGHT | vcl::DT_TOP | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
constexpr uint32_t kFormatEditeur = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr vcl::TPoint kPointCentre{300, 400}, kPointAutonome{100, 100};

TFicheListeSelection* F_ReglagesListeSelection() { return FicheListeSelection; }
TVyxSortedStringList* L_ReglagesListeSelection() { return FicheListeSelection->ListeSelection; }
bool Coche(const LongSet& e, uint32_t numero) {
    uint32_t p = 0;
    return LongSetChercher(numero, e, p);
}
template <class T> T& RecReglagesListeSelection(TUniteTable& u) { return EnregistrementCourant<T>(u.Table()); }
uint32_t PositionNom(TUniteTable& u) { return StockagePositionCourante(u.Table(), u.Description().IndexNom); }

TDessinColonne TitreReglagesListeSelection(const std::string& texte) {
    return [texte](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.Font.SetColor(vcl::clBlack);
        c.Font.SetStyle(vcl::fsBold);
        DessinerTexteCellule(c, r, 2, 1, texte, kFormatTitreReglagesListeSelection);
    };
}

// Le titre fait d'une coche : celle de la fenêtre, ou la coche verte de la fenêtre principale.
TDessinColonne TitreImage(bool verte = false) {
    return [verte](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
        const QImage& i = verte ? F_ReglagesListeSelection()->ImageCocheVerte : F_ReglagesListeSelection()->ImageCoche;
        c.Draw(r.Left + (r.Width() - 10) / 2, r.Top + (r.Height() - i.height()) / 2, i);
    };
}

void CrochetsCoches() {
    F_ReglagesListeSelection()->ProcAccederAuPremier = AllerALaLigneListeSelection;
    F_ReglagesListeSelection()->ProcAvancer = AvancerListeSelection;
    F_ReglagesListeSelection()->ProcSauverPointeurs = SauverPointeurListeSelection;
    F_ReglagesListeSelection()->ProcRestaurerPointeurs = RestaurerPointeurListeSelection;
    F_ReglagesListeSelection()->NombreLignes = TableListeSelection ? static_cast<int32_t>(StockageNombreRecords(TableListeSelection)) : 0;
}

void ColonnesCocheDabord(const std::string& titre0, const std::string& titre1) {
    L_ReglagesListeSelection()->SupprimerColonnes();
    F_ReglagesListeSelection()->ModeCoche = 1;
    L_ReglagesListeSelection()->Liste->SetVyxOptions(AvecModification);
    L_ReglagesListeSelection()->AjouterColonne("0", 30, TitreReglagesListeSelection(titre0), nullptr, DessinerCocheListeSelection, BasculerCocheListeSelection, "");
    L_ReglagesListeSelection()->AjouterColonne("1", 160, TitreReglagesListeSelection(titre1), nullptr, DessinerLibelleListeSelection, nullptr, "");
    CrochetsCoches();
}

std::string CleReglagesListeSelection(const char* c) { return TraduireCle(c); }

void ColonnesLibelleCoche(const std::string& titre1, TDessinColonne titre2);

// La suite autonome : table créée, remplie, montrée, relue sur Valider, libérée dans tous les cas.
bool ListeAutonome(LongSet& ensemble, const std::function<void()>& remplir, const char* titre, const std::string& titre1,
                   const std::string& titre2, bool titreCocheVerte = false) {
    CreerTableListeSelection();
    remplir();
    const int32_t r = OuvrirListeSelection(kPointAutonome, CleReglagesListeSelection(titre), "",
                                           [&] { ColonnesLibelleCoche(titre1, titreCocheVerte ? TitreImage(true) : TitreReglagesListeSelection(titre2)); },
                                           nullptr, 4);
    const bool valide = r == vcl::mrOk;
    if (valide) RecupererCochesListeSelection(ensemble);
    LibererTableListeSelection();
    return valide;
}

} // namespace

// ---- Dispositions ---------------------------------------------------------------------------------------

void DefinirColonnesCocheNom() { ColonnesCocheDabord(CleReglagesListeSelection("EcnLstSelectionSel"), CleReglagesListeSelection("EcnLstSelectionNom")); }
void DefinirColonnesCocheLibelle() { ColonnesCocheDabord(CleReglagesListeSelection("EcnLstSelectionSel"), CleReglagesListeSelection("EcnLstSelectionLibelle")); }

namespace {
void ColonnesLibelleCoche(const std::string& titre1, TDessinColonne titre2) {
    L_ReglagesListeSelection()->SupprimerColonnes();
    F_ReglagesListeSelection()->ModeCoche = 1;
    L_ReglagesListeSelection()->Liste->SetVyxOptions(0);
    L_ReglagesListeSelection()->AjouterColonne("1", 180, TitreReglagesListeSelection(titre1), nullptr, DessinerLibelleNormalListeSelection, BasculerCocheListeSelection, "");
    L_ReglagesListeSelection()->AjouterColonne("2", 40, std::move(titre2), nullptr, DessinerCocheListeSelection, BasculerCocheListeSelection, "");
    CrochetsCoches();
}
} // namespace

void DefinirColonnesLibelleCoche(const std::string& titre1, const std::string& titre2) {
    ColonnesLibelleCoche(titre1, TitreReglagesListeSelection(titre2));
}

void DefinirColonnesNiveaux() {
    L_ReglagesListeSelection()->SupprimerColonnes();
    CochesVerrouillees = true;
    F_ReglagesListeSelection()->ModeCoche = 2;
    L_ReglagesListeSelection()->Liste->SetVyxOptions(0);
    L_ReglagesListeSelection()->AjouterColonne("Select", 30, TitreImage(), nullptr, DessinerCocheListeSelection, BasculerCocheListeSelection, "");
    L_ReglagesListeSelection()->AjouterColonne("1", 160, TitreReglagesListeSelection(CleReglagesListeSelection("EcnLstSelectionNom")), nullptr, DessinerLibelleListeSelection, nullptr, "");
    CrochetsCoches();
}

// ---- Remplissages ----------------------------------------------------------------------------------------

void RemplirListeSelectionClasses(const LongSet& e, bool extraitesSeules) {
    TUniteTable& u = UniteClasses();
    if (!u.Table()) return;
    u.Parcourir(u.Description().IndexNom, [&] {
        const Classe& c = RecReglagesListeSelection<Classe>(u);
        if (c.Historique || c.Nom.Texte().empty() || (extraitesSeules ? !c.Extraite : !c.Active)) return false;
        const uint32_t n = StockageNumeroRecordCourant(u.Table());
        AjouterLigneListeSelection(int32_t(n), PositionNom(u), c.Nom.Texte(), Coche(e, n));
        return false;
    });
}

void RemplirListeSelectionGroupes(const LongSet& e, bool extraitsSeuls) {
    TUniteTable& u = UniteGroupes();
    if (!u.Table()) return;
    u.Parcourir(extraitsSeuls ? u.Description().IndexNom : 0, [&] {
        const Groupe& g = RecReglagesListeSelection<Groupe>(u);
        if (g.Nom.Texte().empty() || (extraitsSeuls && !g.Extrait)) return false;
        const uint32_t n = StockageNumeroRecordCourant(u.Table());
        AjouterLigneListeSelection(int32_t(n), PositionNom(u), g.Nom.Texte(), Coche(e, n));
        return false;
    });
}

namespace {
void Matieres(const LongSet& e, bool couleur) {
    TUniteTable& u = UniteMatieres();
    if (!u.Table()) return;
    u.Parcourir(0, [&] {
        const Matiere& m = RecReglagesListeSelection<Matiere>(u);
        if (m.Libelle.Texte().empty()) return false;
        const uint32_t n = StockageNumeroRecordCourant(u.Table());
        uint32_t c = 0;
        if (couleur && m.MetaMatiere) c = CouleurDeMetaMatiere(m.MetaMatiere);
        AjouterLigneListeSelection(int32_t(n), PositionNom(u), m.Libelle.Texte(), Coche(e, n), false, "", c);
        return false;
    });
}
} // namespace

void RemplirListeSelectionMatieres(const LongSet& e) { Matieres(e, true); }

void RemplirListeSelectionOptions(const LongSet& e) {
    AjouterLigneListeSelection(0, 0, CleReglagesListeSelection("EcnLstSelectionSansOption"), Coche(e, 0));
    Matieres(e, false);
}

void RemplirListeSelectionNiveaux(const LongSet& e, bool avecVerrous) {
    TUniteTable& u = UniteNiveaux();
    if (!u.Table()) return;
    u.Parcourir(0, [&] {
        const Niveau& v = RecReglagesListeSelection<Niveau>(u);
        if (v.Nom.Texte().empty()) return false;
        const uint32_t n = StockageNumeroRecordCourant(u.Table());
        const bool modifiable = !avecVerrous || !NotesEcrans.CoupleBrevetBlancFixe(n);
        AjouterLigneListeSelection(int32_t(n), PositionNom(u), v.Nom.Texte(), Coche(e, n), modifiable);
        return false;
    });
}

void RemplirListeSelectionProfesseurs(const LongSet& e, bool avecPermanence) {
    if (avecPermanence) AjouterLigneListeSelection(1, 0, CleReglagesListeSelection("TvlAbsenceProfesseurPermanence"), Coche(e, 1));
    TUniteTable& u = UniteProfesseurs();
    if (!u.Table()) return;
    u.Parcourir(u.Description().IndexNom, [&] {
        const Professeur& p = RecReglagesListeSelection<Professeur>(u);
        if (p.Historique || p.Nom.Texte().empty()) return false;
        const uint32_t n = StockageNumeroRecordCourant(u.Table());
        AjouterLigneListeSelection(int32_t(n), PositionNom(u), FormaterNomPrenomProfesseurCourant(false, true), Coche(e, n));
        return false;
    });
}

void RemplirListeSelectionAgents(const LongSet& e, bool droitSanction) {
    AjouterLigneListeSelection(0, 0, CleReglagesListeSelection("TvlConstAucun"), Coche(e, 0));
    TUniteTable& u = UniteAgents();
    if (!u.Table()) return;
    // L'ordre des droits de sanction (index 7) ou celui des fonctions (index 4), qui saute les inspecteurs.
    const uint32_t index = droitSanction ? 7 : 4;
    u.Parcourir(index, [&] {
        const Agent& a = RecReglagesListeSelection<Agent>(u);
        if (droitSanction ? !a.AutorisationSanction : AgentCourantEstInspecteur()) return false;
        const uint32_t n = StockageNumeroRecordCourant(u.Table());
        std::string texte;
        FormaterNomAgentCourant(0, false, true, texte);
        AjouterLigneListeSelection(int32_t(n), StockagePositionCourante(u.Table(), index) + 1, texte, Coche(e, n));
        return false;
    });
    if (!droitSanction) AjouterLigneListeSelection(-1, 1, CleReglagesListeSelection("TvlConstUnProfesseur"), Coche(e, 0xFFFFFFFFu));
}

void RemplirListeSelectionJours(const LongSet& e) {
    const auto& ouvres = ParametresBases[NumeroBaseCourante].JoursOuvres;
    // Le 1er janvier 2024 est un lundi : le nom long du jour dans la langue de l'utilisateur.
    const QLocale locale;
    for (int j = 0; j <= 6; ++j) {
        if (!ouvres[size_t(j)]) continue;
        const std::string nom = win::FromQString(locale.dayName(j + 1, QLocale::LongFormat).toUpper());
        AjouterLigneListeSelection(j, uint32_t(j), nom, Coche(e, uint32_t(j)));
    }
}

void RemplirListeSelectionHeures(const LongSet& e) {
    const GrilleLibelles g = GrilleCourante();
    if (g.PlacesParHeure <= 0) return;
    for (int32_t p = 0; p < g.PlacesParJour; ++p) {
        if (p % g.PlacesParHeure != 0) continue;
        std::string libelle;
        RecupererLibelleHeureDebut(p, libelle);
        AjouterLigneListeSelection(p, uint32_t(p), libelle, Coche(e, uint32_t(p)));
    }
}

void RemplirListeSelectionEtablissements(const LongSet& e) {
    TUniteTable& u = UniteEtablissements();
    if (!u.Table()) return;
    if (EtablissementEstDernierDUnEleve(0))
        AjouterLigneListeSelection(0, 0, "", Coche(e, 0), false, CleReglagesListeSelection("EcnLstSelectionSansEtablissement"));
    constexpr uint32_t kIndexCode = 2, kIndexSigle = 3;
    u.Parcourir(kIndexCode, [&] {
        const Etablissement& r = RecReglagesListeSelection<Etablissement>(u);
        const uint32_t n = StockageNumeroRecordCourant(u.Table());
        if (r.Code.Texte().empty() || !EtablissementEstDernierDUnEleve(n)) return false;
        std::string complement = r.Nom.Texte().empty() ? r.Lieu.Texte() : r.Nom.Texte() + " - " + r.Lieu.Texte();
        AjouterLigneListeSelection(int32_t(n), StockagePositionCourante(u.Table(), kIndexSigle), r.Sigle.Texte(), Coche(e, n),
                                   false, complement.substr(0, 63));
        return false;
    });
}

void RemplirListeSelectionStatuts(const LongSet& e) {
    TUniteTable& u = UniteEnumerations();
    if (!u.Table()) return;
    if (StatutEstUtilise(0)) AjouterLigneListeSelection(0, 0, CleReglagesListeSelection("EcnLstSelectionSansStatut"), Coche(e, 0));
    u.Parcourir(0, [&] {
        const Enumeration& r = RecReglagesListeSelection<Enumeration>(u);
        const uint32_t n = StockageNumeroRecordCourant(u.Table());
        if (r.Genre != kGenreStatut || r.Libelle.Texte().empty() || !StatutEstUtilise(n)) return false;
        AjouterLigneListeSelection(int32_t(n), StockagePositionCourante(u.Table(), 2), r.Libelle.Texte(), Coche(e, n));
        return false;
    });
}

void RemplirListeSelectionRegimes(const LongSet& e) {
    TUniteTable& u = UniteRegimesEleve();
    if (!u.Table()) return;
    if (RegimeEleveEstCourantDUnEleve(0)) AjouterLigneListeSelection(0, 0, CleReglagesListeSelection("EcnLstSelectionSansRegime"), Coche(e, 0));
    u.Parcourir(0, [&] {
        const RegimeEleve& r = RecReglagesListeSelection<RegimeEleve>(u);
        const uint32_t n = StockageNumeroRecordCourant(u.Table());
        if (r.Libelle.Texte().empty() || !RegimeEleveEstCourantDUnEleve(n)) return false;
        AjouterLigneListeSelection(int32_t(n), StockagePositionCourante(u.Table(), 2), r.Libelle.Texte(), Coche(e, n));
        return false;
    });
}

namespace {
bool RappelMetaMatiereNiveau(void* donnees) {
    const LongSet& e = *static_cast<const LongSet*>(donnees);
    TUniteTable& u = UniteMetaMatieres();
    const MetaMatiere& m = MetaMatiereCourante();
    if (m.Nom.Texte().empty()) return false;
    const uint32_t n = StockageNumeroRecordCourant(u.Table());
    AjouterLigneListeSelection(int32_t(n), StockagePositionCourante(u.Table(), 2), m.Nom.Texte(), Coche(e, n), false, "",
                               m.Couleur);
    return false;
}
} // namespace

void RemplirListeSelectionMetaMatieresNiveau(const LongSet& e) {
    if (!UniteNiveaux().Table() || !UniteMetaMatieres().Table() || !UniteRelationsNiveauMetaMatiere().Table()) return;
    NiveauParcourirMetaMatieres(RappelMetaMatiereNiveau, const_cast<LongSet*>(&e));
}

namespace {
void AjouterObjet(const ObjetListeSelection& o, const LongSet& e) {
    AjouterLigneListeSelection(int32_t(o.Numero), o.Ordre, o.Libelle, Coche(e, o.Numero), false, o.Complement, o.Couleur);
}

// Une ligne « aucun » devant le premier objet ; l'index unique refuse les suivantes.
void AvecLigneAucune(const std::vector<ObjetListeSelection>& objets, const LongSet& e, const char* aucun) {
    for (const ObjetListeSelection& o : objets) {
        AjouterLigneListeSelection(0, 0, CleReglagesListeSelection(aucun), Coche(e, 0));
        AjouterObjet(o, e);
    }
}

// Les motifs qu'une absence (un retard) tient, dans l'ordre des enregistrements : le code en
// libellé, le nom en complément, la couleur, et le rang du libellé pour l'ordre.
template <class Lire>
std::vector<ObjetListeSelection> MotifsTenus(const std::vector<uint32_t>& parLibelle, bool (*tenu)(uint32_t), Lire lire) {
    std::vector<uint32_t> numeros(parLibelle);
    std::sort(numeros.begin(), numeros.end());
    std::vector<ObjetListeSelection> v;
    for (uint32_t n : numeros) {
        if (!tenu(n)) continue;
        ObjetListeSelection o;
        o.Numero = n;
        o.Ordre = uint32_t(std::find(parLibelle.begin(), parLibelle.end(), n) - parLibelle.begin());
        lire(n, o);
        v.push_back(o);
    }
    return v;
}

void Motifs(const std::vector<ObjetListeSelection>& motifs, bool sansMotif, const LongSet& e) {
    if (sansMotif)
        AjouterLigneListeSelection(0, 0, "", Coche(e, 0), false, CleReglagesListeSelection("EcnLstSelectionMotifNonConnu"), vcl::clWhite);
    for (const ObjetListeSelection& o : motifs) AjouterObjet(o, e);
}
} // namespace

void RemplirListeSelectionObjetsDossier(const LongSet& e, uint8_t categorie) {
    TUniteTable& u = UniteObjetsDossier();
    if (!u.Table()) return;
    std::vector<ObjetListeSelection> objets;
    u.Parcourir(u.Description().IndexNom, [&] {
        const ObjetDossier& r = ObjetDossierCourant();
        if (r.Categorie != categorie) return false;
        ObjetListeSelection o;
        o.Numero = StockageNumeroRecordCourant(u.Table());
        o.Ordre = StockagePositionCourante(u.Table(), 2);
        o.Libelle = r.Libelle.Texte();
        objets.push_back(o);
        return false;
    });
    AvecLigneAucune(objets, e, "TvlConstAucun");
}

// Les natures de sanction dans l'ordre des enregistrements, rangées par l'index des clés de fichier
// comme celles des punitions.
void RemplirListeSelectionNaturesSanction(const LongSet& e) {
    TUniteTable& u = UniteNaturesSanction();
    if (!u.Table()) return;
    TPositionSauvee position(u.Table());
    std::vector<ObjetListeSelection> natures;
    u.Parcourir(0, [&] {
        ObjetListeSelection o;
        o.Numero = StockageNumeroRecordCourant(u.Table());
        o.Ordre = StockagePositionCourante(u.Table(), 2);
        o.Libelle = NatureSanctionCourante().Libelle.Texte();
        natures.push_back(o);
        return false;
    });
    AvecLigneAucune(natures, e, "TvlConstAucune");
}

void RemplirListeSelectionNaturesPunition(const LongSet& e, uint8_t genres) {
    TUniteTable& u = UniteNaturesPunition();
    if (!u.Table()) return;
    TPositionSauvee position(u.Table());
    // La nature courante, à son rang dans l'index 2 (celui des clés de fichier : l'ordre des
    // enregistrements tant que les clés sont nulles).
    auto ajouter = [&] {
        ObjetListeSelection o;
        o.Numero = StockageNumeroRecordCourant(u.Table());
        o.Ordre = StockagePositionCourante(u.Table(), 2);
        o.Libelle = NaturePunitionCourante().Nom.Texte();
        AjouterObjet(o, e);
    };
    if ((genres & 0x1F) == 0) {
        u.Parcourir(0, [&] {
            ajouter();
            return false;
        });
        return;
    }
    for (uint8_t g = 0; g <= 4; ++g)
        if ((genres >> g) & 1 && NaturePunitionPositionnerSurGenre(g)) ajouter();
}

void RemplirListeSelectionMotifsAbsence(const LongSet& e) {
    const auto motifs = MotifsTenus(MotifsAbsenceNumeros(), AbsencesAvecMotif, [](uint32_t n, ObjetListeSelection& o) {
        SurEnregistrement(UniteMotifsAbsence(), n, [&] {
            const MotifAbsence& m = MotifAbsenceCourant();
            o.Libelle = m.Code.Texte();
            o.Complement = m.Libelle.Texte();
            o.Couleur = m.Couleur;
        });
    });
    Motifs(motifs, AbsencesAvecMotif(0), e);
}

void RemplirListeSelectionMotifsRetard(const LongSet& e) {
    const auto motifs = MotifsTenus(MotifsRetardNumeros(), RetardsAvecMotif, [](uint32_t n, ObjetListeSelection& o) {
        SurEnregistrement(UniteMotifsRetard(), n, [&] {
            const MotifRetard& m = MotifRetardCourant();
            o.Libelle = m.Code.Texte();
            o.Complement = m.Libelle.Texte();
            o.Couleur = m.Couleur;
        });
    });
    Motifs(motifs, RetardsAvecMotif(0), e);
}

// ---- Listes sur une table remplie par l'appelant --------------------------------------------------------

bool CocherClassesListeSelection() {
    return OuvrirListeSelection(kPointCentre, CleReglagesListeSelection("EcnLstSelectionClasses"), CleReglagesListeSelection("EcnLstSelectionCochezLesClasses"),
                                DefinirColonnesCocheNom, nullptr, 4) == vcl::mrOk;
}

bool CocherMatieresListeSelection() {
    return OuvrirListeSelection(kPointCentre, CleReglagesListeSelection("EcnLstSelectionMatiere"), CleReglagesListeSelection("EcnLstSelectionCochezLesMatiere"),
                                DefinirColonnesCocheLibelle, nullptr, 4) == vcl::mrOk;
}

bool CocherNiveauxPeriode(int x, int y, int position) {
    std::string periode;
    if (UnitePeriodes().Table()) periode = PeriodeCourante().Nom.Texte();
    std::string commentaire = CleReglagesListeSelection("EcnLstSelectionCochezLesNiveaux");
    if (const auto p = commentaire.find("%s"); p != std::string::npos) commentaire.replace(p, 2, periode);
    const vcl::TPoint point{x == 0 ? 300 : x, y == 0 ? 400 : y};
    return OuvrirListeSelection(point, CleReglagesListeSelection("EcnLstSelectionNiveaux"), commentaire, DefinirColonnesNiveaux, nullptr, position) ==
           vcl::mrOk;
}

// ---- Listes autonomes ---------------------------------------------------------------------------------

bool SelectionnerProfesseursDansListe(LongSet& e, bool avecPermanence) {
    return ListeAutonome(e, [&] { RemplirListeSelectionProfesseurs(e, avecPermanence); },
                         "EcnCriteresSelectionAbsRetSelectionProfesseurs", CleReglagesListeSelection("EcnCriteresSelectionAbsRetProfesseur"), "");
}

bool SelectionnerMatieresDansListe(LongSet& e) {
    return ListeAutonome(e, [&] { RemplirListeSelectionMatieres(e); }, "EcnCriteresSelectionAbsRetSelectionMatieres",
                         CleReglagesListeSelection("EcnLstSelectionMatiere"), "");
}

bool SelectionnerClassesDansListe(LongSet& e) {
    // le titre de la coche : la coche verte de la fenêtre principale quand elle existe
    return ListeAutonome(e, [&] { RemplirListeSelectionClasses(e, false); }, "EcnCriteresSelectionAbsRetSelectionClasses",
                         CleReglagesListeSelection("EcnCriteresSelectionAbsRetClasse"), CleReglagesListeSelection("EcnLstSelectionSel"),
                         vcl::Application().MainForm != nullptr);
}

bool SelectionnerAgents(LongSet& e, bool droitSanction) {
    return ListeAutonome(e, [&] { RemplirListeSelectionAgents(e, droitSanction); }, "EcnCriteresSelectionAbsRetSelectionAgents",
                         CleReglagesListeSelection("EcnCriteresSelectionAbsRetAgent"), CleReglagesListeSelection("EcnLstSelectionSel"));
}

bool SelectionnerObjetsDossier(LongSet& e) {
    return ListeAutonome(e, [&] { RemplirListeSelectionObjetsDossier(e, 0); }, "EcnLstSelectionTitreObjetDossier",
                         CleReglagesListeSelection("TvlConstLibelle"), CleReglagesListeSelection("EcnLstSelectionSel"));
}

bool SelectionnerNaturesSanction(LongSet& e) {
    return ListeAutonome(e, [&] { RemplirListeSelectionNaturesSanction(e); },
                         "EcnCriteresSelectionAbsRetSelectionNatureSanctions", CleReglagesListeSelection("EcnLstSelectionSanctions"),
                         CleReglagesListeSelection("EcnLstSelectionSel"));
}

bool SelectionnerNaturesPunition(LongSet& e, uint8_t genres) {
    return ListeAutonome(e, [&] { RemplirListeSelectionNaturesPunition(e, genres); },
                         "EcnCriteresSelectionAbsRetSelectionNaturePunitions", CleReglagesListeSelection("EcnCriteresSelectionAbsRetNaturePunition"),
                         CleReglagesListeSelection("EcnLstSelectionSel"));
}

bool SelectionnerJoursDansListe(LongSet& e) {
    return ListeAutonome(e, [&] { RemplirListeSelectionJours(e); }, "EcnCriteresSelectionAbsRetSelectionJours",
                         CleReglagesListeSelection("EcnCriteresSelectionAbsRetJour"), "");
}

// ---- Éditeurs en place -------------------------------------------------------------------------------------

namespace {

using Editeur = EditeurListeSelection;

uint32_t IndexNomDe(const Editeur& e) { return e.index ? e.index : e.unite().Description().IndexNom; }

// L'enregistrement de la première ligne choisie, dans l'ordre des libellés, rendu courant.
bool AllerALaPremiereChoisie(TUniteTable* u, TVyxCustomList* l) {
    return u && l->NombreLignesSelectionnees() > 0 &&
           StockageAllerALaPosition(u->Table(), u->Description().IndexNom, uint32_t(l->LigneSelectionnee(1)));
}

bool AllerALaPositionEditee(const Editeur& e, int position) {
    TUniteTable& u = e.unite();
    return u.Table() && position > 0 && StockageAllerALaPosition(u.Table(), IndexNomDe(e), e.decalage + uint32_t(position));
}

uint32_t NombreLignesEditeur(const Editeur& e) { return e.nombre ? e.nombre() : e.unite().Compter(); }

void RafraichirEditeur(const Editeur& e) {
    F_ReglagesListeSelection()->NombreLignes = int32_t(NombreLignesEditeur(e));
    L_ReglagesListeSelection()->DefinirNombreLignes(F_ReglagesListeSelection()->NombreLignes, 2, 0);
    if (e.valideSuitSelection) {
        F_ReglagesListeSelection()->BtnValider->setEnabled(L_ReglagesListeSelection()->NombreLignesSelectionnees() == 1);
        const int largeur = L_ReglagesListeSelection()->CalculerLargeurTotale();
        L_ReglagesListeSelection()->SetWidth(largeur);
        F_ReglagesListeSelection()->SetWidth(largeur + 6);
    }
    L_ReglagesListeSelection()->Invalidate();
}

void SaisirLibelle(const Editeur& e, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    const bool creation = liste->EtatSaisie & esCreation;
    TUniteTable& u = e.unite();
    if (e.regroupements) F_ReglagesListeSelection()->BtnValider->setEnabled(false);
    if (!creation) AllerALaPositionEditee(e, row - liste->FixedRows() + 1);
    std::string texte = creation ? std::string() : e.libelle();
    if (SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, e.longueur, true, !creation, nullptr, touche, texte)) {
        texte = texte.substr(0, size_t(e.longueur));
        if (e.vide) texte.erase(0, std::min(texte.size(), texte.find_first_not_of(' ')));
        if (e.vide && texte.empty()) {
            AfficherMessage(true, CleReglagesListeSelection(e.vide), "", gmSimple, mbOK);
            RafraichirEditeur(e);
            continuer = false;
            F_ReglagesListeSelection()->BtnValider->setEnabled(!e.valideSuitSelection || L_ReglagesListeSelection()->NombreLignesSelectionnees() == 1);
            return;
        }
        const bool ok = creation ? e.creer(texte) : e.modifier(texte);
        if (!ok) {
            QApplication::beep();
            AfficherMessage(true, CleReglagesListeSelection(e.dejaPris), "", gmSimple, mbOK);
            touche = tvAucune;
        }
        const uint32_t position = StockagePositionCourante(u.Table(), IndexNomDe(e));
        RafraichirEditeur(e);
        if (ok && position > e.decalage) {
            L_ReglagesListeSelection()->ViderSelection();
            L_ReglagesListeSelection()->SelectionnerLigne(int(position - e.decalage));
        }
    }
    continuer = false;
    if (e.regroupements) F_ReglagesListeSelection()->BtnValider->setEnabled(true);
}

} // namespace

bool OuvrirEditeurListeSelection(const Editeur& e, const char* titre, const char* titreColonne, int largeur, vcl::TPoint point,
                                 int position) {
    if (!e.table || !e.table() || !e.table()->Table()) return false;
    auto remplir = [&] {
        L_ReglagesListeSelection()->SupprimerColonnes();
        F_ReglagesListeSelection()->ModeCoche = 0;
        L_ReglagesListeSelection()->Liste->SetVyxOptions(AvecCreation | AvecSuppression | AvecModification);
        const std::string nouveau = CleReglagesListeSelection("TvlConstNouveau");
        TDessinColonne creation = [nouveau](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = liste->CreateColor();
            c.Font.SetColor(vcl::clNavy);
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetSize(TaillePoliceCreation());
            DessinerTexteCellule(c, r, 2, 0, nouveau, kFormatEditeur);
        };
        TDessinColonne cellule = [&e](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
            c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            TPositionSauvee garde(e.unite().Table());
            const std::string t = AllerALaPositionEditee(e, row - liste->FixedRows() + 1) ? e.libelle() : std::string();
            DessinerTexteCellule(c, r, 2, 0, t, kFormatEditeur);
        };
        L_ReglagesListeSelection()->AjouterColonne("1", largeur, TitreReglagesListeSelection(CleReglagesListeSelection(titreColonne)), creation, cellule,
                            [&e](TVyxCustomList* l, int col, int row, TypeToucheDeValidation& t, bool& c) { SaisirLibelle(e, l, col, row, t, c); },
                            "");
        F_ReglagesListeSelection()->ProcAccederAuPremier = [&e](TVyxCustomList* l, TListCoord c) { return AllerALaPositionEditee(e, c.Y - l->FixedRows() + 1); };
        F_ReglagesListeSelection()->ProcAvancer = [&e](TVyxCustomList*, TListCoord) { return StockageAllerAuSuivant(e.unite().Table(), IndexNomDe(e)); };
        F_ReglagesListeSelection()->ProcSelection = [&e](TVyxCustomList* l) {
            return l->NombreLignesSelectionnees() > 0 && AllerALaPositionEditee(e, l->LigneSelectionnee(1));
        };
        F_ReglagesListeSelection()->ProcSuppression = [&e](TVyxCustomList* l) {
            e.supprimer(l);
            RafraichirEditeur(e);
        };
        if (e.regroupements) {
            F_ReglagesListeSelection()->ProcSauverPointeurs = SauverPositionsTables;
            F_ReglagesListeSelection()->ProcRestaurerPointeurs = RestaurerPositionsTables;
        } else {
            F_ReglagesListeSelection()->ProcSauverPointeurs = [&e] { e.unite().SauverPosition(); };
            F_ReglagesListeSelection()->ProcRestaurerPointeurs = [&e] { e.unite().RestaurerPosition(); };
        }
        F_ReglagesListeSelection()->ProcAccederInfoFantome = [&e](TVyxCustomList*, int, int row) {
            if (!e.regroupements) return e.libelle();
            TPositionSauvee garde(e.unite().Table());
            return AllerALaPositionEditee(e, row - 1) ? e.libelle() : std::string();
        };
        F_ReglagesListeSelection()->NombreLignes = int32_t(NombreLignesEditeur(e));
        if (e.premiereChoisie && F_ReglagesListeSelection()->NombreLignes > 0) {
            L_ReglagesListeSelection()->DefinirNombreLignes(F_ReglagesListeSelection()->NombreLignes, 2, 0);
            L_ReglagesListeSelection()->ViderSelection();
            L_ReglagesListeSelection()->SelectionnerLigne(1);
        }
    };
    return OuvrirListeSelection(point, CleReglagesListeSelection(titre), "", remplir, nullptr, position) == vcl::mrOk;
}

bool EditerSurMatieres() {
    Editeur e{
        [] { return &UniteSurMatieres(); }, 12, false,
        [] { return SurMatiereCourante().Libelle.Texte(); },
        [](const std::string& t) { return CreerSurMatiere(t); },
        [](const std::string& t) { return ModifierLibelleSurMatiere(t); },
        "EcnLstSelectionLibelleDejaDansListe",
        [](TVyxCustomList* l) {
            if (!AllerALaPremiereChoisie(&UniteSurMatieres(), l)) return;
            if (SurMatiereEstUtilisee())
                AfficherMessage(true, CleReglagesListeSelection("EcnLstSelectionSuppressionImpossibleSurMatiere"), "", gmSimple, mbOK);
            else
                SupprimerSurMatiere();
        }};
    e.regroupements = true;
    return OuvrirEditeurListeSelection(e, "EcnLstSelectionEditerSurMatieres", "TvlConstLibelle", 190, kPointCentre);
}

bool EditerActeursDossier() {
    const Editeur e{
        [] { return &UniteActeursDossier(); }, 40, false,
        [] { return ActeurDossierCourant().Nom.Texte(); },
        [](const std::string& t) {
            ActeurDossier r;
            ActeursDossierInitialiserEnregistrement(r);
            r.Nom.Affecter(t);
            return CreerActeurDossier(r);
        },
        [](const std::string& t) {
            ActeurDossier r = ActeurDossierCourant();
            r.Nom.Affecter(t);
            return ModifierActeurDossier(r);
        },
        "TvlConstNomDejaDansListe",
        [](TVyxCustomList* l) {
            if (StockageNumeroRecordCourant(UniteActeursDossier().Table()) == 0) return;
            if (ActeurDossierEstUtilise()) {
                AfficherMessage(true, CleReglagesListeSelection("TvlAffInfosEleveRespSupImp"), "", gmSimple, mbOK);
                return;
            }
            SupprimerActeurDossier();
            l->ViderSelection();
        }};
    return OuvrirEditeurListeSelection(e, "EcnCreationDossierActeurDossier", "TvlConstNom", 200, kPointAutonome);
}

bool EditerModelesOrientation() {
    const TableEditeeListe& t = TablesEditeursListe.ModelesOrientation;
    Editeur e{
        t.Unite, 10, false, t.Libelle, t.Creer, t.Modifier, "EcnLstSelectionLibelleDejaDansListe",
        [&t](TVyxCustomList* l) {
            if (AllerALaPremiereChoisie(t.Unite(), l)) t.Supprimer();
        }};
    e.regroupements = true;
    return OuvrirEditeurListeSelection(e, "EcnLstSelectionEditerModeleOrientation", "TvlConstLibelle", 190, kPointCentre);
}

bool EditerLieuxDossier() {
    const TableEditeeListe& t = TablesEditeursListe.LieuxDossier;
    const Editeur e{
        t.Unite, 40, true, t.Libelle, t.Creer, t.Modifier, "TvlConstNomDejaDansListe",
        [&t](TVyxCustomList* l) {
            TUniteTable* u = t.Unite();
            if (!u || StockageNumeroRecordCourant(u->Table()) == 0) return;
            // le lieu courant est celui où la sélection a laissé le curseur
            if (t.EstUtilise()) {
                AfficherMessage(true, CleReglagesListeSelection("TvlAffInfosEleveRespSupImp"), "", gmSimple, mbOK);
                return;
            }
            t.Supprimer();
            l->ViderSelection();
        }};
    return OuvrirEditeurListeSelection(e, "EcnCreationDossierEditerEtSelLieuDossier", "TvlConstCode", 200, kPointAutonome);
}

} // namespace tvl
