// Toolkit-neutral parts of the application framework.
