"""The drawing kit and the sprite families of generate_sprites.py."""
