-- The host's schemas, and one schema per host package (package names are unique across the host).
CREATE SCHEMA kavri;
CREATE SCHEMA kavri_fin;
CREATE SCHEMA kavri_mat;
CREATE SCHEMA kavri_fis;
CREATE SCHEMA kavri_rh;
CREATE SCHEMA kavri_ven;
CREATE SCHEMA kavri_pcp;
CREATE SCHEMA kavri_ger;
